// The country lookup: a routine that waits on the web client and never blocks a frame.
#include "game/services/Locating.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/services/Services.h"
#include "engine/storage/Prefs.h"

namespace kw {

namespace {
constexpr float kLookupDelay = 1.0f;
constexpr float kRetryDelay = 1.2f;
// Retries after the first request, so three requests at most. The count is never reset, so all
// lookups of one component share it.
constexpr int kMaxRetries = 2;
constexpr const char* kPrefCountryGot = "FirstTimeCountryGet";
constexpr const char* kPath = "/json/?fields=country";

// The request's outcome, shared with the client's callback, which may arrive after the routine
// (and this component) are gone.
struct Pending {
  // The routine waits on this flag, so it may be set only once the result is in place.
  bool done = false;
  HttpResult result;
};
}  // namespace

// The tiers are matched by the exact English name the lookup service returns, with its spaces and
// capitals. A name spelled differently here falls through to tier 4.
Locating::Locating()
    : tier1{"Australia",  "Austria",     "Belgium",        "Canada",       "Denmark",
            "Finland",    "France",      "Germany",        "Ireland",      "Italy",
            "Luxembourg", "Netherlands", "New Zealand",    "Norway",       "Spain",
            "Sweden",     "Switzerland", "United Kingdom", "United States"},
      tier2{"Andorra",
            "Argentina",
            "Bahamas",
            "Belarus",
            "Bolivia",
            "Bosnia and Herzegovina",
            "Brazil",
            "Brunei",
            "Bulgaria",
            "Chile",
            "China",
            "Colombia",
            "Costa Rica",
            "Croatia",
            "Cyprus",
            "Czech Republic",
            "Dominican Republic",
            "Ecuador",
            "Egypt",
            "Estonia",
            "Fiji",
            "Greece",
            "Guyana",
            "Hong Kong",
            "Hungary",
            "Iceland",
            "Indonesia",
            "Israel",
            "Japan",
            "Kazakhstan",
            "Latvia",
            "Lithuania",
            "Macao",
            "Malaysia",
            "Malta",
            "Mexico",
            "Montenegro",
            "Morocco",
            "Nepal",
            "Oman",
            "Panama",
            "Paraguay",
            "Peru",
            "Philippines",
            "Poland",
            "Portugal",
            "Puerto Rico",
            "Qatar",
            "South Korea",
            "Romania",
            "Russia",
            "Saudi Arabia",
            "Serbia",
            "Singapore",
            "Slovakia",
            "Slovenia",
            "South Africa",
            "Thailand",
            "Turkey",
            "Ukraine",
            "United Arab Emirates",
            "Uruguay",
            "Vanuatu"},
      tier3{"Albania",    "Algeria",
            "Angola",     "Armenia",
            "Azerbaijan", "Bahrain",
            "Bangladesh", "Barbados",
            "Belize",     "Benin",
            "Botswana",   "Burkina Faso",
            "Burundi",    "Cambodia",
            "Cameroon",   "Cape Verde",
            "Chad",       "Comoros",
            "Congo",      "El Salvador",
            "Ethiopia",   "Gabon",
            "Georgia",    "Guatemala",
            "Guinea",     "Haiti",
            "Honduras",   "India",
            "Iraq",       "Jamaica",
            "Jordan",     "Kenya",
            "Kuwait",     "Kyrgyzstan",
            "Laos",       "Lebanon",
            "Lesotho",    "Macedonia",
            "Madagascar", "Mali",
            "Mauritania", "Mauritius",
            "Moldova",    "Mongolia",
            "Mozambique", "Namibia",
            "Nicaragua",  "Niger",
            "Nigeria",    "Pakistan",
            "Senegal",    "Sri Lanka",
            "Suriname",   "Swaziland",
            "Tajikistan", "Tanzania",
            "Togo",       "Trinidad and Tobago",
            "Tunisia",    "Turkmenistan",
            "Uganda",     "Uzbekistan",
            "Vietnam",    "Zambia"} {}

// Once a lookup has succeeded, the saved mark stops this automatic one in later runs.
// GetCountryData itself does not check the mark, so a direct call looks the country up again.
void Locating::Start() {
  if (Prefs::GetInt(kPrefCountryGot) != 1) GetCountryData();
}

void Locating::GetCountryData() { StartRoutine(Lookup()); }

// The lowest tier wins if a name is in more than one set. Japan gives 2, Kenya gives 3, and a name
// in none of the sets, such as Cuba, gives 4.
int Locating::TierOf(const std::string& name) const {
  if (tier1.count(name)) return 1;
  if (tier2.count(name)) return 2;
  if (tier3.count(name)) return 3;
  return 4;
}

Routine Locating::Lookup() {
  co_await Seconds(kLookupDelay);
  // Without a host there is nothing to ask: the lookup ends with no request, no retry and no saved
  // mark.
  if (host.empty()) co_return;
  // Shared ownership keeps the result alive for whichever of the routine and the callback finishes
  // last. The callback captures only this pointer and never the component.
  auto pending = std::make_shared<Pending>();
  Services::Http().Get(host + kPath, [pending](HttpResult result) {
    pending->result = std::move(result);
    pending->done = true;
  });
  co_await Until(pending->done);

  if (!pending->result.ok) {
    ReportWarning("ZQ--Error : " + pending->result.error);
    // Count is 0 at the first failure and 1 at the second, and each starts a new lookup. At the
    // third it is 2 and the routine gives up until something calls GetCountryData again.
    if (count >= kMaxRetries) co_return;
    // The new lookup begins with its own delay, so the next request goes out about 2.2 seconds
    // after the failure.
    co_await Seconds(kRetryDelay);
    ++count;
    GetCountryData();
    co_return;
  }

  // With exceptions turned off, a broken body gives a discarded value that is not an object and
  // ends the lookup below. A malformed answer is not retried, but the mark stays unset, so a later
  // Start asks again.
  const nlohmann::json answer = nlohmann::json::parse(pending->result.body, nullptr, false);
  if (!answer.is_object() || !answer.contains("country") || !answer["country"].is_string())
    co_return;
  Country found;
  found.country = answer["country"].get<std::string>();
  if (found.country.empty()) co_return;
  // The tier is looked up before the spaces are removed, because the sets hold names such as New
  // Zealand with theirs.
  found.tierNum = TierOf(found.country);

  _country = found.country;
  _country.erase(std::remove(_country.begin(), _country.end(), ' '), _country.end());
  const std::string tier = "B_C_T" + std::to_string(found.tierNum);
  // Two events go out, one for the tier and one for the country within it: New Zealand gives
  // B_C_T1 and B_C_T1_NewZealand.
  Services::Analytics().LogEvent(tier);
  Services::Analytics().LogEvent(tier + "_" + _country);
  // Saved only after a usable answer, so every failed path above leaves the lookup to be tried
  // again.
  Prefs::SetInt(kPrefCountryGot, 1);
}

void Locating::Describe(Type<Locating>& type) {
  type.Field("host", &Locating::host);
  type.Method("GetCountryData", &Locating::GetCountryData);
}

}  // namespace kw
