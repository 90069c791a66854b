// The GLSL ES 3.00 programs the renderer draws with, compiled once per variant.
#pragma once

#include <GLES3/gl3.h>

#include <string>
#include <tuple>

namespace kw::gl {

// Vertex attribute slots shared by every program and vertex layout.
enum Attribute : GLuint {
  kPosition = 0,
  kNormal = 1,
  kUv0 = 2,
  kUv1 = 3,
  kColor = 4,
  kJoints = 5,
  kWeights = 6,
  kInstanceWorld = 8,  // four columns: 8..11
};

enum class ProgramKind {
  Surface,  // lit or unlit meshes, lines and particles
  Shadow,   // depth from the sun
  Sky,      // the gradient behind everything
  Overlay,  // 2D quads in pixels
  Smooth    // edge smoothing of the finished picture
};

struct ProgramVariant {
  ProgramKind kind = ProgramKind::Surface;
  bool skinned = false;
  bool instanced = false;
  bool alphaTest =
      false;  // discards texels under "_Cutoff"; costs early depth tests, so only when asked
  bool operator<(const ProgramVariant& o) const {
    return std::tie(kind, skinned, instanced, alphaTest) <
           std::tie(o.kind, o.skinned, o.instanced, o.alphaTest);
  }
};

// A linked program and the places of the uniforms the renderer sets; -1 where a variant lacks one.
struct Program {
  GLuint id = 0;
  GLint world = -1, viewProj = -1, shadowMatrix = -1, joints = -1, mainST = -1, maskST = -1;
  GLint maskUv1 = -1;
  GLint color = -1, mainTex = -1, maskTex = -1, dirtTex = -1, useMask = -1, dirtColor = -1;
  GLint useDirtTex = -1, lit = -1, gloss = -1, rim = -1, cutoff = -1, softDot = -1;
  GLint sunDir = -1, sunColor = -1, sky = -1, ground = -1, rimColor = -1, cameraPos = -1;
  GLint hazeColor = -1, haze = -1, shadowMap = -1, shadowOn = -1, shadowStrength = -1;
  GLint hasMainTex = -1;
  GLint shadowRadius = -1, normalBias = -1, hazeOn = -1;
  GLint inverseViewProj = -1, skyTop = -1, skyHorizon = -1, skyBottom = -1;
  GLint screen = -1, alphaClip = -1, depth = -1;
};

// Compiles and links a variant; throws std::runtime_error with the driver's log on failure.
// `lowQuality` trades shadow smoothness for speed, for drivers that draw on the processor.
Program BuildProgram(const ProgramVariant& variant, bool lowQuality);

}  // namespace kw::gl
