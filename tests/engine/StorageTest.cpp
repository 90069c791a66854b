// Save files and preferences: the format, what reads as nothing saved, damaged files, atomic
// writes, deletion that stays inside saves/, and preferences that survive a damaged file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "EngineFixture.h"
#include "engine/scene/Component.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FileHandler.h"
#include "engine/storage/Prefs.h"

namespace kw {
namespace {

namespace fs = std::filesystem;

// Saves records, lists and preferences, then checks the exact text on disk and what comes back
// from good, partial and damaged files. DogProp and Needs name their fields in Describe, and the
// keys in the file follow that order. Tests plant bad text straight on disk, and for preferences
// they restart the engine so that the file is loaded afresh. A damaged file is set aside under a
// .damaged name; a save then reads as nothing, while preferences fall back to their last good
// copy.
struct DogProp {
  std::string Name = "Pug";
  bool isinstentiated = false;
  bool isNameSet = false;
  static void Describe(Type<DogProp>& type) {
    type.Field("Name", &DogProp::Name)
        .Field("isinstentiated", &DogProp::isinstentiated)
        .Field("isNameSet", &DogProp::isNameSet);
  }
};

struct Needs {
  // A float cannot hold 0.416 exactly, so this default checks that the file gets the short text
  // and that reading it gives the same float back.
  float hungerTime = 0.416f;
  int level = 3;
  std::vector<int> items;
  static void Describe(Type<Needs>& type) {
    type.Field("hungerTime", &Needs::hungerTime)
        .Field("level", &Needs::level)
        .Field("items", &Needs::items);
  }
};

// Returns the raw text, or an empty string when the file cannot be opened.
std::string ReadText(const fs::path& p) {
  std::ifstream in(p);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class StorageTest : public test::EngineTest {
 protected:
  fs::path Saves() { return DataFolder::Saves(); }
  // Goes around FileHandler so that any text can be planted. The temporary stream closes at the
  // end of the statement, so the next read sees all of it.
  void WriteSave(const std::string& name, const std::string& text) {
    std::ofstream(Saves() / (name + ".json")) << text;
  }
};

TEST_F(StorageTest, RecordsAndListsHaveTheirExactFormat) {
  FileHandler::SaveToJSON(DogProp{"Rex", true, false}, "One");
  EXPECT_EQ(ReadText(Saves() / "One.json"),
            R"({"Name":"Rex","isinstentiated":true,"isNameSet":false})");
  // A list is wrapped in an object under Items, even when empty, whereas a record stands bare. The
  // second item is built from {} and so shows the member defaults.
  FileHandler::SaveToJSON(std::vector<DogProp>{{"A", false, true}, {}}, "DogFile");
  EXPECT_EQ(ReadText(Saves() / "DogFile.json"),
            R"({"Items":[{"Name":"A","isinstentiated":false,"isNameSet":true},)"
            R"({"Name":"Pug","isinstentiated":false,"isNameSet":false}]})");
  FileHandler::SaveToJSON(std::vector<DogProp>{}, "Empty");
  EXPECT_EQ(ReadText(Saves() / "Empty.json"), R"({"Items":[]})");
  FileHandler::SaveToJSON(Needs{}, "Needs");
  EXPECT_EQ(ReadText(Saves() / "Needs.json"), R"({"hungerTime":0.416,"level":3,"items":[]})");
  auto back = FileHandler::ReadFromJSON<Needs>("Needs");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->hungerTime, 0.416f);
  EXPECT_EQ(FileHandler::ReadListFromJSON<DogProp>("DogFile").size(), 2u);
  EXPECT_TRUE(FileHandler::ReadListFromJSON<DogProp>("Empty").empty());
}

TEST_F(StorageTest, WhatReadsAsNothingSaved) {
  struct Case {
    const char* text;
    bool record;           // a record comes back
    std::size_t listSize;  // items in the list
  };
  // The text {} reads as no record, yet { } with a space gives a record of defaults, so the
  // spelling matters and not just the parsed value. An object without Items is a good record and
  // an empty list.
  for (Case c : {Case{"", false, 0}, Case{"{}", false, 0}, Case{"{ }", true, 0},
                 Case{R"({"Name":"Max","extra":1})", true, 0},
                 Case{R"({"Items":[{"Name":"B"}]})", true, 1}}) {
    WriteSave("Case", c.text);
    auto record = FileHandler::ReadFromJSON<DogProp>("Case");
    EXPECT_EQ(record.has_value(), c.record) << c.text;
    EXPECT_EQ(FileHandler::ReadListFromJSON<DogProp>("Case").size(), c.listSize) << c.text;
  }
  EXPECT_FALSE(FileHandler::ReadFromJSON<DogProp>("Missing"));
  WriteSave("Partial", R"({"Name":"Max"})");
  auto partial = FileHandler::ReadFromJSON<DogProp>("Partial");
  // A key the file lacks leaves the member at its default.
  EXPECT_EQ(partial->Name, "Max");
  EXPECT_FALSE(partial->isNameSet);    // the constructor's value
  FileHandler::Deletejson("Missing");  // no error
  EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(StorageTest, DamagedFilesAreSetAsideAndReadAsNothing) {
  struct Case {
    const char* text;
    bool asList;
  };
  // The reader decides what counts as damage: [1,2] is valid JSON but is neither a record nor a
  // wrapped list. One field of the wrong kind, such as text for isNameSet, costs the whole list.
  for (Case c : {Case{"{not json", true}, Case{"{not json", false}, Case{R"({"Name":5})", false},
                 Case{"[1,2]", false}, Case{"[1,2]", true}, Case{R"({"Items":7})", true},
                 Case{R"({"Items":[{"isNameSet":"yes"}]})", true}}) {
    WriteSave("Bad", c.text);
    if (c.asList) {
      EXPECT_TRUE(FileHandler::ReadListFromJSON<DogProp>("Bad").empty()) << c.text;
    } else {
      EXPECT_FALSE(FileHandler::ReadFromJSON<DogProp>("Bad")) << c.text;
    }
    EXPECT_FALSE(fs::exists(Saves() / "Bad.json")) << c.text;
    // The name is reused, so each case must also replace the damaged copy that the one before it
    // left.
    EXPECT_EQ(ReadText(Saves() / "Bad.json.damaged"), c.text);
    // Set aside, it now reads as nothing saved without a word.
    EXPECT_FALSE(FileHandler::ReadFromJSON<DogProp>("Bad")) << c.text;
  }
  EXPECT_EQ(ErrorCount(), 0);  // a handled case, not an engine error
}

TEST_F(StorageTest, AFailedWriteKeepsTheOldFileAndIsReported) {
  FileHandler::SaveToJSON(DogProp{"Old", false, false}, "Keep");
  std::string before = ReadText(Saves() / "Keep.json");
  // A folder where the temporary file would go makes the write fail.
  fs::create_directories(Saves() / "Keep.json.tmp" / "x");
  // The text goes to Keep.json.tmp first, which is now a folder with something in it. The write
  // fails before Keep.json is touched, and the failure is counted, not thrown.
  FileHandler::SaveToJSON(DogProp{"New", false, false}, "Keep");
  EXPECT_EQ(ReadText(Saves() / "Keep.json"), before);
  EXPECT_EQ(ErrorCount(), 1);
}

TEST_F(StorageTest, TextIsUtf8AndABrokenByteNeverFailsASave) {
  FileHandler::SaveToJSON(DogProp{"Zoë", false, true}, "Named");
  EXPECT_EQ(FileHandler::ReadFromJSON<DogProp>("Named")->Name, "Zoë");
  // The byte FF never occurs in UTF-8. It is replaced by U+FFFD, which is EF BF BD in UTF-8, and
  // the rest of the name is kept.
  FileHandler::SaveToJSON(DogProp{"Bad\xff", false, true}, "Broken");
  EXPECT_EQ(FileHandler::ReadFromJSON<DogProp>("Broken")->Name, "Bad\xef\xbf\xbd");
  EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(StorageTest, SaveNamesCannotLeaveSaves) {
  // A save name must be a single plain file name. These are refused with an exception, unlike a
  // failed write, which is only reported.
  for (const char* name : {"../prefs", "a/b", "..", "", "/etc/passwd"})
    EXPECT_THROW(FileHandler::SaveToJSON(DogProp{}, name), std::invalid_argument) << name;
}

TEST_F(StorageTest, DeleteAllStaysInsideSavesAndFollowsNoLink) {
  test::TempFolder outside;
  outside.Write("precious.json", "{}");
  outside.Write("deep/also.json", "{}");
  fs::create_directories(Saves() / "sub");
  WriteSave("A", "{}");
  std::ofstream(Saves() / "sub" / "B.json") << "{}";
  std::ofstream(Saves() / "notes.txt") << "keep";
  // One link leads to a folder and one to a file. Deletion goes down into the real folder sub, but
  // it must neither enter link nor remove what alias.json points to.
  fs::create_directory_symlink(outside.Path(), Saves() / "link");
  fs::create_symlink(outside.Path() / "precious.json", Saves() / "alias.json");
  FileHandler::DeleteAllJSON();
  EXPECT_FALSE(fs::exists(Saves() / "A.json"));
  EXPECT_FALSE(fs::exists(Saves() / "sub" / "B.json"));
  // Only files ending in .json are deleted.
  EXPECT_TRUE(fs::exists(Saves() / "notes.txt"));
  EXPECT_TRUE(fs::exists(outside.Path() / "precious.json"));
  EXPECT_TRUE(fs::exists(outside.Path() / "deep" / "also.json"));
}

TEST_F(StorageTest, DeleteAllDoesNothingWhenSavesIsALink) {
  test::TempFolder outside;
  outside.Write("precious.json", "{}");
  // Here saves itself is the link, so checking only the entries found inside it would come too
  // late.
  fs::remove_all(Saves());
  fs::create_directory_symlink(outside.Path(), Saves());
  FileHandler::DeleteAllJSON();
  EXPECT_TRUE(fs::exists(outside.Path() / "precious.json"));
}

TEST_F(StorageTest, PreferencesAreWrittenByTheEndOfTheFrame) {
  Prefs::SetInt("Tutorial_Step", 3);
  // SetInt alone touches no file; the write comes with the end of the frame.
  EXPECT_FALSE(fs::exists(Prefs::FilePath()));
  Frames(1);
  EXPECT_EQ(ReadText(Prefs::FilePath()), R"({"Tutorial_Step":3})");
  EXPECT_EQ(Prefs::GetInt("Missing", -99999), -99999);
  EXPECT_TRUE(Prefs::HasKey("Tutorial_Step"));
  Prefs::DeleteKey("Tutorial_Step");
  EXPECT_FALSE(Prefs::HasKey("Tutorial_Step"));
}

TEST_F(StorageTest, ADamagedPreferenceFileFallsBackToTheLastGoodCopy) {
  Prefs::SetInt("Tutorial_Step", 4);
  Frames(1);
  Prefs::SetInt("PlayerCash", 250);
  Frames(1);  // the file with step 4 alone became the last good copy
  // The engine goes first, so the torn text is planted when no run can write over it and the next
  // start has to load it.
  engine.reset();
  std::ofstream(Prefs::FilePath()) << R"({"Tutorial_St)";  // torn by a crash
  StartEngine();
  EXPECT_EQ(Prefs::GetInt("Tutorial_Step", 0), 4);
  EXPECT_TRUE(fs::exists(fs::path(Prefs::FilePath().string() + ".damaged")));

  // A write stopped between its two renames leaves only the last good copy.
  Prefs::SetInt("Tutorial_Step", 5);
  Frames(1);
  engine.reset();
  fs::remove(Prefs::FilePath());
  StartEngine();
  // The 5 was only in the removed file; the last good copy still holds 4.
  EXPECT_EQ(Prefs::GetInt("Tutorial_Step", 0), 4);
}

TEST_F(StorageTest, APreferenceTooLargeForItsKindIsDamage) {
  Prefs::SetInt("PlayerCash", 250);
  Frames(1);
  Prefs::SetInt("PlayerCash", 300);
  Frames(1);  // the file with 250 became the last good copy
  // The last two are one step outside a 32-bit int at either end. The first is 2^63 + 12345, too
  // large even for a signed 64-bit number; cut to its low 32 bits it would pass as 12345, so the
  // range must be checked before narrowing.
  for (const char* text : {R"({"PlayerCash":9223372036854788153})", R"({"PlayerCash":-2147483649})",
                           R"({"PlayerCash":2147483648})"}) {
    engine.reset();
    std::ofstream(Prefs::FilePath()) << text;
    StartEngine();
    // Loading a damaged file must leave the last good copy as it was, since all three rounds fall
    // back to the same 250.
    EXPECT_EQ(Prefs::GetInt("PlayerCash", 0), 250) << text;
    EXPECT_TRUE(fs::exists(fs::path(Prefs::FilePath().string() + ".damaged"))) << text;
  }
  engine.reset();
  std::ofstream(Prefs::FilePath()) << R"({"PlayerCash":2147483647,"PlayerXP":-2147483648})";
  StartEngine();
  EXPECT_EQ(Prefs::GetInt("PlayerCash", 0), 2147483647);  // the extremes of an int still read
  EXPECT_EQ(Prefs::GetInt("PlayerXP", 0), -2147483648);
}

// Saves as it goes away, as some components do.
class SavesOnDestroy : public Component {
  // Uses the save name that the test has already written, so a write that got through would
  // replace Before.
  void OnDestroy() override {
    FileHandler::SaveToJSON(DogProp{"Late", false, false}, "Late");
    Prefs::SetInt("Late", 1);
  }
};

TEST_F(StorageTest, AnAbandonedRunWritesNothingMoreButStillTakesItsObjectsDown) {
  S().Create("Saver").Add<SavesOnDestroy>();
  FileHandler::SaveToJSON(DogProp{"Before", false, false}, "Late");
  // Abandon has to come before reset: taking the scene down can call OnDestroy, and by then its
  // save and its preference must no longer reach the disk.
  engine->Abandon();
  engine.reset();
  EXPECT_EQ(ReadText(Saves() / "Late.json").find("Before") != std::string::npos, true);
  StartEngine();
  EXPECT_FALSE(Prefs::HasKey("Late"));
  FileHandler::SaveToJSON(DogProp{"After", false, false}, "Late");  // writes again
  EXPECT_NE(ReadText(Saves() / "Late.json").find("After"), std::string::npos);
}

TEST_F(StorageTest, JsonHelperWrapsLists) {
  std::string text = JsonHelper::ToJson(std::vector<DogProp>{{"Z", true, true}});
  EXPECT_EQ(text, R"({"Items":[{"Name":"Z","isinstentiated":true,"isNameSet":true}]})");
  EXPECT_EQ(JsonHelper::FromJson<DogProp>(text)[0].Name, "Z");
  // Text that cannot be parsed throws here, whereas FileHandler sets the bad file aside and
  // returns nothing.
  EXPECT_THROW(JsonHelper::FromJson<DogProp>("nope"), ContentError);
}

}  // namespace
}  // namespace kw
