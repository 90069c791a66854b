// Shader sources: a toy-garden look of warm sun, soft shadows, sky light, rim light and haze.
#include "platform/gl/GlShaders.h"

#include <stdexcept>
#include <vector>

namespace kw::gl {
namespace {

// The locations must agree with the slot constants that GlResources binds. SKINNED overrides both
// uWorld and the instance matrix, so the joint matrices must already lead to world space, and the
// four weights should sum to 1. Joint j is row j of uJoints, with one matrix column per texel. An
// ST vector holds the offset in xy and the scale in zw: uv (0.25, 0.25) with ST (0.5, 0, 2, 2)
// gives (1.0, 0.5). The shadow lookup starts uNormalBias world units off the surface along its
// normal, which keeps a lit face from shadowing itself.
const char* kSurfaceVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv0;
layout(location = 3) in vec2 aUv1;
layout(location = 4) in vec4 aColor;
layout(location = 5) in uvec4 aJoints;
layout(location = 6) in vec4 aWeights;
layout(location = 8) in vec4 aWorld0;
layout(location = 9) in vec4 aWorld1;
layout(location = 10) in vec4 aWorld2;
layout(location = 11) in vec4 aWorld3;

uniform mat4 uWorld;
uniform mat4 uViewProj;
uniform mat4 uShadowMatrix;
uniform float uNormalBias;
uniform highp sampler2D uJoints;
uniform vec4 uMainST;
uniform vec4 uMaskST;
uniform float uMaskUv1;  // 1: the mask follows the second texture coordinates

out vec3 vWorldPos;
out vec3 vNormal;
out vec2 vUv;
out vec2 vMaskUv;
out vec4 vColor;
out vec4 vShadowPos;

mat4 Joint(uint j) {
  int row = int(j);
  return mat4(texelFetch(uJoints, ivec2(0, row), 0), texelFetch(uJoints, ivec2(1, row), 0),
              texelFetch(uJoints, ivec2(2, row), 0), texelFetch(uJoints, ivec2(3, row), 0));
}

void main() {
#ifdef INSTANCED
  mat4 world = mat4(aWorld0, aWorld1, aWorld2, aWorld3);
#else
  mat4 world = uWorld;
#endif
#ifdef SKINNED
  world = aWeights.x * Joint(aJoints.x) + aWeights.y * Joint(aJoints.y) +
          aWeights.z * Joint(aJoints.z) + aWeights.w * Joint(aJoints.w);
#endif
  vec4 worldPos = world * vec4(aPosition, 1.0);
  // Scales are near uniform in this game, so the upper 3x3 serves for normals.
  vec3 normal = normalize(mat3(world) * aNormal);
  vWorldPos = worldPos.xyz;
  vNormal = normal;
  vUv = aUv0 * uMainST.zw + uMainST.xy;
  vMaskUv = mix(aUv0, aUv1, uMaskUv1) * uMaskST.zw + uMaskST.xy;
  vColor = aColor;
  vShadowPos = uShadowMatrix * vec4(worldPos.xyz + normal * uNormalBias, 1.0);
  gl_Position = uViewProj * worldPos;
}
)";

// Points outside the shadow map count as sunlit. Dirt shows by its cover times what the mask
// leaves: cover 0.8 with mask alpha 0.25 gives 0.8 * 0.75 = 0.6 dirt. uSunDir points away from the
// sun, hence the minus. Back faces flip their normal, so both sides of thin shapes are lit.
// Wrapped diffuse still gives 0.4 / 1.4 = 0.29 where the sun only grazes. Shoulder takes 1.2 to
// 0.8 + 0.2 * 0.4 / 0.6 = 0.93. The discard is compiled in only for ALPHA_TEST, since it can cost
// the GPU its early depth test. Alpha is written straight, not multiplied into the colour.
const char* kSurfaceFragment = R"(
in vec3 vWorldPos;
in vec3 vNormal;
in vec2 vUv;
in vec2 vMaskUv;
in vec4 vColor;
in vec4 vShadowPos;

uniform vec4 uColor;
uniform sampler2D uMainTex;
uniform float uHasMainTex;
uniform sampler2D uMaskTex;
uniform sampler2D uDirtTex;
uniform float uUseMask;
uniform vec4 uDirtColor;
uniform float uUseDirtTex;
uniform float uLit;
uniform float uGloss;
uniform float uRim;
uniform float uCutoff;
uniform float uSoftDot;
uniform float uHazeOn;

uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uSky;
uniform vec3 uGround;
uniform vec3 uRimColor;
uniform vec3 uCameraPos;
uniform vec3 uHazeColor;
uniform vec3 uHaze;  // start, end, most
uniform highp sampler2DShadow uShadowMap;
uniform float uShadowOn;
uniform float uShadowStrength;
uniform float uShadowRadius;  // in shadow-map uv

out vec4 fragColor;

float Sunlit() {
  if (uShadowOn < 0.5) return 1.0;
  vec3 p = vShadowPos.xyz / vShadowPos.w;
  if (p.z >= 1.0 || p.x <= 0.0 || p.y <= 0.0 || p.x >= 1.0 || p.y >= 1.0) return 1.0;
  float r = uShadowRadius;
#ifdef LOW_QUALITY
  // Four rotated-grid taps, each a hardware 2x2 comparison: soft enough, at half the cost.
  float s = texture(uShadowMap, vec3(p.xy + vec2(-0.4, -1.0) * r, p.z));
  s += texture(uShadowMap, vec3(p.xy + vec2(1.0, -0.4) * r, p.z));
  s += texture(uShadowMap, vec3(p.xy + vec2(0.4, 1.0) * r, p.z));
  s += texture(uShadowMap, vec3(p.xy + vec2(-1.0, 0.4) * r, p.z));
  return s * 0.25;
#else
  // A 3x3 grid of hardware 2x2 comparisons: a smooth, soft edge whose width is uShadowRadius.
  float s = 0.0;
  for (int y = -1; y <= 1; ++y) {
    for (int x = -1; x <= 1; ++x) {
      s += texture(uShadowMap, vec3(p.xy + vec2(float(x), float(y)) * r, p.z));
    }
  }
  return s / 9.0;
#endif
}

// Keeps bright sunlit colours from clipping flat: linear below 0.8, easing towards 1 above.
vec3 Shoulder(vec3 c) {
  vec3 over = max(c - 0.8, 0.0);
  return min(c, 0.8) + 0.2 * over / (over + 0.2);
}

void main() {
  vec4 albedo = uColor * vColor;
  // Most of the scenery is painted in vertex colours: no picture to sample.
  if (uHasMainTex > 0.5) albedo *= texture(uMainTex, vUv);
  if (uUseMask > 0.5) {
    // The mask's alpha is how clean the coat is there: 0 shows the dirt, 1 the clean coat.
    float clean = texture(uMaskTex, vMaskUv).a;
    // A dirt texture's own alpha says where it lies (clumps of lather, say), over the tint's.
    float cover = uDirtColor.a;
    vec4 dirt = vec4(albedo.rgb * uDirtColor.rgb, albedo.a);
    if (uUseDirtTex > 0.5) {
      vec4 look = texture(uDirtTex, vUv);
      dirt = vec4(look.rgb * uDirtColor.rgb, albedo.a);
      cover *= look.a;
    }
    albedo = mix(mix(albedo, dirt, cover), albedo, clean);
  }
  if (uSoftDot > 0.5) {
    float d = length(vUv * 2.0 - 1.0);
    albedo.a *= clamp((1.0 - d) * 2.5, 0.0, 1.0);
  }
#ifdef ALPHA_TEST
  if (albedo.a < uCutoff) discard;
#endif

  vec3 colour = albedo.rgb;
  if (uLit > 0.5) {
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 v = normalize(uCameraPos - vWorldPos);
    vec3 l = -uSunDir;
    float ndl = dot(n, l);
    // Wrapped diffuse keeps the shaded side soft and round, like painted toys.
    float diffuse = clamp((ndl + 0.4) / 1.4, 0.0, 1.0);
    float sun = Sunlit() * smoothstep(-0.1, 0.15, ndl);
    float shade = mix(1.0 - uShadowStrength, 1.0, sun);
    vec3 sky = mix(uGround, uSky, n.y * 0.5 + 0.5);
    vec3 light = sky + uSunColor * diffuse * shade;
    colour = albedo.rgb * light;
    vec3 h = normalize(l + v);
    float nh = max(dot(n, h), 0.0), power = mix(12.0, 80.0, uGloss);
#ifdef LOW_QUALITY
    // A rational stand-in for the power curve (nearly the same lobe): pow is dear per pixel.
    float highlight = nh / (power - power * nh + nh) * uGloss * sun;
#else
    float highlight = pow(nh, power) * uGloss * sun;
#endif
    colour += uSunColor * highlight * 0.6;
    float edge = 1.0 - max(dot(n, v), 0.0);
    float rim = edge * edge * edge * uRim;
    colour += uRimColor * rim * (0.35 + 0.65 * shade) * (0.6 + 0.4 * max(n.y, 0.0));
    colour = Shoulder(colour);
  }
  if (uHazeOn > 0.5) {
    float d = length(uCameraPos - vWorldPos);
    float haze = clamp((d - uHaze.x) / max(uHaze.y - uHaze.x, 0.001), 0.0, 1.0) * uHaze.z;
    colour = mix(colour, uHazeColor, haze * haze * (3.0 - 2.0 * haze));
  }
  fragColor = vec4(colour, albedo.a);
}
)";

// Depth from the sun: position only, so the many casters cost as little as they can.
const char* kShadowVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 5) in uvec4 aJoints;
layout(location = 6) in vec4 aWeights;
layout(location = 8) in vec4 aWorld0;
layout(location = 9) in vec4 aWorld1;
layout(location = 10) in vec4 aWorld2;
layout(location = 11) in vec4 aWorld3;
uniform mat4 uWorld;
uniform mat4 uViewProj;
uniform highp sampler2D uJoints;

mat4 Joint(uint j) {
  int row = int(j);
  return mat4(texelFetch(uJoints, ivec2(0, row), 0), texelFetch(uJoints, ivec2(1, row), 0),
              texelFetch(uJoints, ivec2(2, row), 0), texelFetch(uJoints, ivec2(3, row), 0));
}

void main() {
#ifdef INSTANCED
  mat4 world = mat4(aWorld0, aWorld1, aWorld2, aWorld3);
#else
  mat4 world = uWorld;
#endif
#ifdef SKINNED
  world = aWeights.x * Joint(aJoints.x) + aWeights.y * Joint(aJoints.y) +
          aWeights.z * Joint(aJoints.z) + aWeights.w * Joint(aJoints.w);
#endif
  gl_Position = uViewProj * (world * vec4(aPosition, 1.0));
}
)";

// The colour is a constant, as depth is written without the shader's help. ALPHA_TEST changes
// nothing here: a caster's triangles count whole, whatever its texture's alpha.
const char* kShadowFragment = R"(
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

// Needs no vertex buffers, only a draw of three vertices: ids 0, 1 and 2 give (-1, -1), (3, -1)
// and (-1, 3), whose triangle contains the whole screen. The ray runs from the near to the far
// point of a pixel, which suits perspective and orthographic cameras alike. A depth just under 1
// still passes a less-than test against a buffer cleared to 1, while nearer scenery covers the
// sky.
const char* kSkyVertex = R"(
uniform mat4 uInverseViewProj;
out vec3 vDir;
void main() {
  // One triangle covering the screen, at the far plane.
  vec2 p = vec2(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID & 2) * 2 - 1));
  vec4 far = uInverseViewProj * vec4(p, 1.0, 1.0);
  vec4 near = uInverseViewProj * vec4(p, -1.0, 1.0);
  vDir = far.xyz / far.w - near.xyz / near.w;
  gl_Position = vec4(p, 0.99999, 1.0);
}
)";

const char* kSkyFragment = R"(
in vec3 vDir;
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
uniform vec3 uSkyBottom;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
out vec4 fragColor;
void main() {
  vec3 d = normalize(vDir);
  // One power for either half: both sides of a choice cost when pixels are shaded in batches.
  bool up = d.y >= 0.0;
  vec3 c = mix(uSkyHorizon, up ? uSkyTop : uSkyBottom, pow(abs(d.y), up ? 0.55 : 0.4));
  // A warm glow around the sun (its 24th power, by squaring), and its soft disc.
  float toSun = max(dot(d, -uSunDir), 0.0);
  float s2 = toSun * toSun, s4 = s2 * s2, s8 = s4 * s4;
  c += uSunColor * (s8 * s8 * s8 * 0.25 + smoothstep(0.9985, 0.9993, toSun) * 0.6);
  fragColor = vec4(c, 1.0);
}
)";

// Positions are in pixels with y going up: (0, 0) lands on the bottom left corner, and x = 960 on
// a 1920 wide screen gives clip x 0. uScreen must be the size of the bound target, and uDepth is
// in clip space, from -1 to 1. The locations are the same slots that surfaces use for position,
// first uv and colour.
const char* kOverlayVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 2) in vec2 aUv0;
layout(location = 4) in vec4 aColor;
uniform vec2 uScreen;
uniform float uDepth;  // 0 over everything; a camera canvas's plane in its camera's depth
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv0;
  vColor = aColor;
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, uDepth, 1.0);
}
)";

// The clip tests the picture's own alpha, before the vertex colour, so a mask with a transparent
// tint still keeps its shape. At uAlphaClip 0 nothing is dropped, since alpha is never below 0; at
// 0.5 a texel of alpha 0.4 is.
const char* kOverlayFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uMainTex;
uniform float uAlphaClip;
out vec4 fragColor;
void main() {
  vec4 c = vColor * texture(uMainTex, vUv);
  // A mask marks only where its picture is solid, so rounded cards clip rounded.
  if (texture(uMainTex, vUv).a < uAlphaClip) discard;
  fragColor = c;
}
)";

// Edge smoothing for when there is no multisampling: find the edge's direction from the luma
// around a pixel and blend along it (the well-known fast approximate method, kept short).
const char* kSmoothVertex = R"(
out vec2 vUv;
void main() {
  vec2 p = vec2(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID & 2) * 2 - 1));
  vUv = p * 0.5 + 0.5;
  gl_Position = vec4(p, 0.0, 1.0);
}
)";

// uScreen is one texel in uv here, not the size in pixels as in the overlay. Contrast must reach
// 12% of the brightest luma, and at least 0.04: 0.108 at luma 0.9, but 0.04 at 0.2. The direction
// runs along the edge, up to 8 texels on each axis, so the wide blend b reaches 4 texels either
// way. If b's luma leaves the range of the neighbourhood, it has picked up something beyond this
// edge, and the narrow blend a is used. The blends need linear filtering, as MakeSurface sets.
const char* kSmoothFragment = R"(
in vec2 vUv;
uniform sampler2D uMainTex;
uniform vec2 uScreen;  // texel size
out vec4 fragColor;
float Luma(vec3 c) { return c.g * 0.6 + c.r * 0.3; }
void main() {
  // The test for an edge reads texels unfiltered: most pixels end here, so it must be cheap.
  ivec2 at = ivec2(gl_FragCoord.xy);
  ivec2 last = textureSize(uMainTex, 0) - 1;
  vec3 m = texelFetch(uMainTex, at, 0).rgb;
  float lnw = Luma(texelFetch(uMainTex, clamp(at + ivec2(-1, -1), ivec2(0), last), 0).rgb);
  float lne = Luma(texelFetch(uMainTex, clamp(at + ivec2(1, -1), ivec2(0), last), 0).rgb);
  float lsw = Luma(texelFetch(uMainTex, clamp(at + ivec2(-1, 1), ivec2(0), last), 0).rgb);
  float lse = Luma(texelFetch(uMainTex, clamp(at + ivec2(1, 1), ivec2(0), last), 0).rgb);
  float lm = Luma(m);
  float lo = min(lm, min(min(lnw, lne), min(lsw, lse)));
  float hi = max(lm, max(max(lnw, lne), max(lsw, lse)));
  if (hi - lo < max(0.04, hi * 0.12)) {
    fragColor = vec4(m, 1.0);  // no edge here
    return;
  }
  vec2 dir = vec2(-((lnw + lne) - (lsw + lse)), (lnw + lsw) - (lne + lse));
  float reduce = max((lnw + lne + lsw + lse) * 0.03125, 1.0 / 128.0);
  float scale = 1.0 / (min(abs(dir.x), abs(dir.y)) + reduce);
  dir = clamp(dir * scale, -8.0, 8.0) * uScreen;
  vec3 a = 0.5 * (texture(uMainTex, vUv - dir / 6.0).rgb + texture(uMainTex, vUv + dir / 6.0).rgb);
  vec3 b = a * 0.5 + 0.25 * (texture(uMainTex, vUv - dir * 0.5).rgb +
                             texture(uMainTex, vUv + dir * 0.5).rgb);
  float lb = Luma(b);
  fragColor = vec4(lb < lo || lb > hi ? a : b, 1.0);
}
)";

// Returns a shader object that the caller must delete, or throws with the driver's log. GL copies
// the source during glShaderSource, so the string need not outlive the call.
GLuint Compile(GLenum type, const std::string& source) {
  GLuint shader = glCreateShader(type);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
    // The exception gives the caller no handle, so the shader has to go before the throw.
    glDeleteShader(shader);
    throw std::runtime_error(std::string("shader does not compile: ") + log);
  }
  return shader;
}

}  // namespace

// Needs a current context. The caller owns the program returned. Kinds other than Surface replace
// both default sources, and a define that a source never tests has no effect on it.
Program BuildProgram(const ProgramVariant& variant, bool lowQuality) {
  // The #version line must come first in the text, which is why the sources above carry none. ES
  // fragment shaders have no default float precision, so one is set here. The defines have to
  // stand between this header and the source that tests them.
  std::string header = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
  if (lowQuality) header += "#define LOW_QUALITY\n";
  if (variant.skinned) header += "#define SKINNED\n";
  if (variant.instanced) header += "#define INSTANCED\n";
  if (variant.alphaTest) header += "#define ALPHA_TEST\n";
  const char* vs = kSurfaceVertex;
  const char* fs = kSurfaceFragment;
  switch (variant.kind) {
    case ProgramKind::Surface:
      break;
    case ProgramKind::Shadow:
      vs = kShadowVertex, fs = kShadowFragment;
      break;
    case ProgramKind::Sky:
      vs = kSkyVertex, fs = kSkyFragment;
      break;
    case ProgramKind::Smooth:
      vs = kSmoothVertex, fs = kSmoothFragment;
      break;
    case ProgramKind::Overlay:
      vs = kOverlayVertex, fs = kOverlayFragment;
      break;
  }
  // Both stages get the same header, so an #ifdef reads the same way in each.
  GLuint v = Compile(GL_VERTEX_SHADER, header + vs);
  GLuint f = Compile(GL_FRAGMENT_SHADER, header + fs);
  Program p;
  p.id = glCreateProgram();
  glAttachShader(p.id, v);
  glAttachShader(p.id, f);
  glLinkProgram(p.id);
  // A shader deleted while attached lives on until its program is deleted, so this is fine before
  // the link result is known and covers both outcomes.
  glDeleteShader(v);
  glDeleteShader(f);
  GLint ok = 0;
  glGetProgramiv(p.id, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetProgramInfoLog(p.id, sizeof(log), nullptr, log);
    throw std::runtime_error(std::string("shader does not link: ") + log);
  }
  // A name that the linked program does not use gives -1, and glUniform calls ignore -1. That lets
  // one Program struct serve all kinds: the sky program, for one, has no uWorld, so its world is
  // -1. A uniform renamed in a source must be renamed here too, or its value silently stops
  // arriving.
  auto at = [&](const char* name) { return glGetUniformLocation(p.id, name); };
  p.world = at("uWorld"), p.viewProj = at("uViewProj"), p.shadowMatrix = at("uShadowMatrix");
  p.joints = at("uJoints"), p.mainST = at("uMainST"), p.maskST = at("uMaskST");
  p.maskUv1 = at("uMaskUv1");
  p.color = at("uColor"), p.mainTex = at("uMainTex"), p.maskTex = at("uMaskTex");
  p.dirtTex = at("uDirtTex"), p.useMask = at("uUseMask"), p.dirtColor = at("uDirtColor");
  p.useDirtTex = at("uUseDirtTex"), p.lit = at("uLit"), p.gloss = at("uGloss"), p.rim = at("uRim");
  p.cutoff = at("uCutoff"), p.softDot = at("uSoftDot"), p.sunDir = at("uSunDir");
  p.sunColor = at("uSunColor"), p.sky = at("uSky"), p.ground = at("uGround");
  p.rimColor = at("uRimColor"), p.cameraPos = at("uCameraPos"), p.hazeColor = at("uHazeColor");
  p.haze = at("uHaze"), p.shadowMap = at("uShadowMap"), p.shadowOn = at("uShadowOn");
  p.hasMainTex = at("uHasMainTex");
  p.shadowStrength = at("uShadowStrength"), p.shadowRadius = at("uShadowRadius");
  p.normalBias = at("uNormalBias"), p.hazeOn = at("uHazeOn");
  p.inverseViewProj = at("uInverseViewProj"), p.skyTop = at("uSkyTop");
  p.skyHorizon = at("uSkyHorizon"), p.skyBottom = at("uSkyBottom");
  p.screen = at("uScreen"), p.alphaClip = at("uAlphaClip"), p.depth = at("uDepth");
  // Texture units are fixed per sampler.
  glUseProgram(p.id);
  // Sampler units are part of the program's state, so setting them once is enough, but glUniform1i
  // acts on the program in use, hence the glUseProgram before. The textures for drawing must be
  // bound to these same units.
  if (p.mainTex >= 0) glUniform1i(p.mainTex, 0);
  if (p.maskTex >= 0) glUniform1i(p.maskTex, 1);
  if (p.dirtTex >= 0) glUniform1i(p.dirtTex, 2);
  // The shadow map needs a unit of its own: samplers start at unit 0, and a draw fails when two
  // sampler types, such as sampler2D and sampler2DShadow, share one.
  if (p.shadowMap >= 0) glUniform1i(p.shadowMap, 3);
  if (p.joints >= 0) glUniform1i(p.joints, 4);
  // No program is in use after a build, so the caller must select one before setting uniforms or
  // drawing.
  glUseProgram(0);
  return p;
}

}  // namespace kw::gl
