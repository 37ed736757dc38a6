#include "platform/gl/renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <string>

#include <GLES2/gl2.h>
#include <fmt/format.h>
#include <glm/common.hpp>

#include "engine/core/log.h"
#include "platform/device_error.h"

namespace platform {

using namespace engine;

namespace {

// A picture that sits in a larger texture is found by scaling its places.
constexpr const char* VERTEX_SHADER = R"(
  uniform vec2 screenSize;
  uniform vec2 placeScale;
  attribute vec2 position;
  attribute vec2 uv;
  attribute vec4 color;
  varying vec2 place;
  varying vec4 tint;
  void main() {
    place = uv * placeScale;
    tint = color;
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
  })";

// Colours have eight bits, which mediump carries (a sampler's lowp need not). A place on a page of
// 2048 texels needs more: near 1, mediump's step is a whole texel, so places are highp wherever the
// device has it, and so are the texels read there, so that such a device draws what a desktop does.
// Each fragment shader begins so.
constexpr const char* FRAGMENT_PLACES = R"(
  precision mediump float;
  #ifdef GL_FRAGMENT_PRECISION_HIGH
  uniform highp sampler2D picture;
  varying highp vec2 place;
  #else
  uniform mediump sampler2D picture;
  varying vec2 place;
  #endif
)";

// The bias leans towards the larger mipmap, which keeps reduced pictures crisp. A mask reads as
// black, and is made white here.
constexpr const char* FRAGMENT_SHADER = R"(
  uniform float isMask;
  varying vec4 tint;
  void main() {
    vec4 texel = texture2D(picture, place, -0.5);
    gl_FragColor = vec4(texel.rgb + isMask * texel.a, texel.a) * tint;
  })";

// The reduced picture, enlarged as it is: the least that a pixel can cost, since every pixel of the
// window takes it while the device falls behind.
constexpr const char* SHOWING_SHADER = R"(
  void main() {
    gl_FragColor = texture2D(picture, place);
  })";

struct Attribute {
  const char* name;
  GLint count;
  GLenum type;
  std::size_t offset;
};

constexpr std::array<Attribute, 3> ATTRIBUTES{{
    {"position", 2, GL_FLOAT, offsetof(DrawVertex, position)},
    {"uv", 2, GL_FLOAT, offsetof(DrawVertex, uv)},
    {"color", 4, GL_UNSIGNED_BYTE, offsetof(DrawVertex, color)},
}};

// The driver's own words are what a porter needs; the player is told less.
template <auto getValue, auto getLog>
void LogFailure(GLuint object, GLenum status, std::string_view what) {
  GLint isWell = GL_FALSE, length = 0;
  getValue(object, status, &isWell);
  if (isWell) return;
  getValue(object, GL_INFO_LOG_LENGTH, &length);
  std::string message(static_cast<std::size_t>(length), ' ');
  GLsizei written = 0;
  getLog(object, length, &written, message.data());
  message.resize(static_cast<std::size_t>(written));
  WriteLog(LogLevel::Error, fmt::format("the graphics driver refuses {}: {}", what, message));
}

void AttachShader(GLuint program, GLenum kind, std::initializer_list<const char*> sources) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, static_cast<GLsizei>(sources.size()), std::data(sources), nullptr);
  glCompileShader(shader);
  LogFailure<glGetShaderiv, glGetShaderInfoLog>(
      shader, GL_COMPILE_STATUS,
      kind == GL_VERTEX_SHADER ? "the vertex shader" : "the fragment shader");
  glAttachShader(program, shader);
}

// Both programs take the vertices at the same places, so that one buffer serves them.
GLuint LinkProgram(const char* fragmentShader) {
  const GLuint program = glCreateProgram();
  AttachShader(program, GL_VERTEX_SHADER, {VERTEX_SHADER});
  AttachShader(program, GL_FRAGMENT_SHADER, {FRAGMENT_PLACES, fragmentShader});
  for (GLuint location = 0; location < ATTRIBUTES.size(); ++location) {
    glBindAttribLocation(program, location, ATTRIBUTES[location].name);
  }
  glLinkProgram(program);
  LogFailure<glGetProgramiv, glGetProgramInfoLog>(program, GL_LINK_STATUS, "the shaders' program");
  GLint isLinked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
  if (!isLinked) throw DeviceError("the graphics driver cannot run the game's shaders");
  return program;
}

void BindVertexBuffer(GLuint program) {
  GLuint buffer = 0;
  glGenBuffers(1, &buffer);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  for (const auto& [name, count, type, offset] : ATTRIBUTES) {
    const GLint location = glGetAttribLocation(program, name);
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, sizeof(DrawVertex),
                          reinterpret_cast<const void*>(offset));
  }
}

PixelBox Nearest(const Rect& rect) { return {glm::round(rect.min), glm::round(rect.max)}; }

// Every pixel that the rectangle touches, and one more all round for whatever rounds otherwise.
PixelBox Around(const Rect& rect) {
  return {Vec2i(glm::floor(rect.min)) - 1, Vec2i(glm::ceil(rect.max)) + 1};
}

// Calls glViewport or glScissor.
void SetBox(decltype(glScissor)& set, const PixelBox& box) {
  const Vec2i size = glm::max(box.max - box.min, 0);
  set(box.min.x, box.min.y, size.x, size.y);
}

// The whole pixels within the rectangle, whose centres it holds.
PixelBox Within(const Rect& rect) { return {glm::ceil(rect.min), glm::floor(rect.max)}; }

// The pixels of the box that the cover hiding most there paints opaque, and the first batch that
// shows in them.
struct Hidden {
  PixelBox box;
  std::uint32_t firstShown = 0;
};

Hidden HiddenWithin(const DrawList& list, const Letterbox& letterbox, const PixelBox& box,
                    const TextureUploader& textures) {
  const Rect part{letterbox.ToScreen(box.min), letterbox.ToScreen(box.max)};
  const DrawSurface surface{letterbox.Scale(),
                            [&](const Texture& texture) { return textures.IsReduced(texture); }};
  const std::optional<DrawCover> cover = CoverThatHidesMost(list, part, surface);
  if (!cover) return {};
  const Rect rect{letterbox.ToSurface(cover->rect.min), letterbox.ToSurface(cover->rect.max)};
  return {Within(rect).Intersection(box), cover->batch};
}

// What the box keeps outside the hole: up to four strips, below, above, left and right of it.
std::array<PixelBox, 4> StripsAround(const PixelBox& box, const PixelBox& hole) {
  return {{{box.min, {box.max.x, hole.min.y}},
           {{box.min.x, hole.max.y}, box.max},
           {{box.min.x, hole.min.y}, {hole.min.x, hole.max.y}},
           {{hole.max.x, hole.min.y}, {box.max.x, hole.max.y}}}};
}

Rect VisibleArea(const DrawBatch& batch, const Letterbox& letterbox) {
  if (!batch.clip) return letterbox.Area();
  return letterbox.Area().Intersection(
      {letterbox.ToSurface(batch.clip->min), letterbox.ToSurface(batch.clip->max)});
}

void Clear(Color color) {
  glClearColor(color.r, color.g, color.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

// The reduced picture as one quad over the screen, in a screen of one unit.
std::array<DrawVertex, 6> QuadOver(const Rect& texels) {
  std::array<DrawVertex, 6> quad;
  const Vec2 corners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};
  for (std::size_t i = 0; i < quad.size(); ++i) {
    quad[i] = {corners[i], texels.At(corners[i]), {255, 255, 255, 255}};
  }
  return quad;
}

}  // namespace

Renderer::Renderer(TextureLimits ceiling)
    : mTextures(ReadTextureLimits().Within(ceiling)),
      mWhite(Bitmap({1, 1}, {255, 255, 255, 255}), {.mipmaps = false}) {
  mDrawing = LinkProgram(FRAGMENT_SHADER);
  glUseProgram(mDrawing);
  mScreenSizeUniform = glGetUniformLocation(mDrawing, "screenSize");
  mMaskUniform = glGetUniformLocation(mDrawing, "isMask");
  mPlaceScaleUniform = glGetUniformLocation(mDrawing, "placeScale");
  BindVertexBuffer(mDrawing);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glDisable(GL_DITHER);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Renderer::Draw(const DrawList& list, const Letterbox& letterbox) {
  Prepare(list, letterbox);
  glDisable(GL_SCISSOR_TEST);
  Clear(BLACK);
  glEnable(GL_SCISSOR_TEST);
  DrawWithin(list, letterbox, Nearest(letterbox.Area()));
}

void Renderer::Redraw(const DrawList& list, const Letterbox& letterbox,
                      std::span<const Rect> changes) {
  Prepare(list, letterbox);
  glEnable(GL_SCISSOR_TEST);
  const PixelBox screen = Nearest(letterbox.Area());
  for (const Rect& change : changes) {
    const PixelBox box = Around({letterbox.ToSurface(change.min), letterbox.ToSurface(change.max)});
    if (!box.Intersection(screen).IsEmpty()) DrawWithin(list, letterbox, box.Intersection(screen));
  }
}

void Renderer::DrawReduced(const DrawList& list, const Letterbox& letterbox, float share,
                           std::optional<std::span<const Rect>> changes, bool isShownWhole) {
  const Vec2i size = glm::max(Vec2i(glm::round(letterbox.Area().Size() * share)), 1);
  if (!mReduced || mReduced->Size() != size) {
    mReduced.reset();
    mReduced.emplace(size, mTextures.Limits());
    changes.reset();
  }
  mReduced->Bind();
  const Letterbox inside(Vec2i(letterbox.ScreenSize()), size);
  mTextures.MixLevels(false);
  if (changes) {
    Redraw(list, inside, *changes);
  } else {
    Draw(list, inside);
  }
  mTextures.MixLevels(true);
  ReducedTarget::Unbind();
  if (!changes || isShownWhole) {
    glDisable(GL_SCISSOR_TEST);
    Clear(BLACK);
    const Rect screen{{}, letterbox.ScreenSize()};
    ShowReduced(letterbox, std::span(&screen, 1));
  } else {
    ShowReduced(letterbox, *changes);
  }
}

// A texel that changed lies within a texel of a change, and each pixel of the surface mixes the
// texels next to it, so a pixel within two texels of a change may have changed too.
void Renderer::ShowReduced(const Letterbox& letterbox, std::span<const Rect> changes) {
  const Letterbox inside(Vec2i(letterbox.ScreenSize()), mReduced->Size());
  const Vec2 extent = mReduced->Extent() / Vec2(mReduced->Size());
  const std::array quad = QuadOver({inside.Area().min * extent, inside.Area().max * extent});
  const PixelBox screen = Nearest(letterbox.Area());
  SetBox(glViewport, screen);
  UseShowingProgram();
  glBufferData(GL_ARRAY_BUFFER, sizeof(quad), quad.data(), GL_STREAM_DRAW);
  mReduced->BindTexture();
  glDisable(GL_BLEND);
  glEnable(GL_SCISSOR_TEST);
  const int reach = 2 * static_cast<int>(std::ceil(letterbox.Scale() / inside.Scale()));
  for (const Rect& change : changes) {
    PixelBox box = Around({letterbox.ToSurface(change.min), letterbox.ToSurface(change.max)});
    box = PixelBox{box.min - reach, box.max + reach}.Intersection(screen);
    if (box.IsEmpty()) continue;
    SetBox(glScissor, box);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(quad.size()));
  }
  glEnable(GL_BLEND);
  glUseProgram(mDrawing);
}

// Made when first needed, since a device that keeps up never needs it. The picture is shown in a
// screen of one unit, at its own places.
void Renderer::UseShowingProgram() {
  if (mShowing) return glUseProgram(mShowing);
  mShowing = LinkProgram(SHOWING_SHADER);
  glUseProgram(mShowing);
  glUniform2f(glGetUniformLocation(mShowing, "screenSize"), 1, 1);
  glUniform2f(glGetUniformLocation(mShowing, "placeScale"), 1, 1);
}

bool Renderer::IsUploaded(const DrawList& list) const {
  return std::ranges::all_of(list.batches, [this](const DrawBatch& batch) {
    return !batch.texture || mTextures.IsCurrent(*batch.texture);
  });
}

void Renderer::Prepare(const DrawList& list, const Letterbox& letterbox) {
  mTextures.DeleteRetired();
  SetBox(glViewport, Nearest(letterbox.Area()));
  glUniform2f(mScreenSizeUniform, letterbox.ScreenSize().x, letterbox.ScreenSize().y);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(DrawVertex)),
               list.vertices.data(), GL_STREAM_DRAW);
}

// The scissor keeps every pixel outside the box as it is, and those inside come out as they would
// in a picture of the whole list. The batches before the cover that hides most are drawn only
// around it, since it hides them there; an opaque batch is drawn without blending, which would give
// the source colour anyway.
void Renderer::DrawWithin(const DrawList& list, const Letterbox& letterbox, const PixelBox& box) {
  SetBox(glScissor, box);
  if (list.background != BLACK || box != Nearest(letterbox.Area())) Clear(list.background);
  const Hidden hidden = HiddenWithin(list, letterbox, box, mTextures);
  for (std::uint32_t number = 0; number < list.batches.size(); ++number) {
    const DrawBatch& batch = list.batches[number];
    // Even a texture that is not seen is uploaded, so that the next list finds it current.
    const Texture& texture = batch.texture ? *batch.texture : mWhite;
    const Vec2 placeScale = mTextures.Bind(texture);
    const PixelBox shown = box.Intersection(Nearest(VisibleArea(batch, letterbox)));
    if (shown.IsEmpty()) continue;
    glUniform2f(mPlaceScaleUniform, placeScale.x, placeScale.y);
    glUniform1f(mMaskUniform, texture.GetSampling().isMask);
    (batch.isOpaque ? glDisable : glEnable)(GL_BLEND);
    const PixelBox hole = shown.Intersection(hidden.box);
    if (number >= hidden.firstShown || hole.IsEmpty()) {
      DrawBatchWithin(batch, shown);
    } else {
      for (const PixelBox& strip : StripsAround(shown, hole)) {
        if (!strip.IsEmpty()) DrawBatchWithin(batch, strip);
      }
    }
  }
  glEnable(GL_BLEND);
}

void Renderer::DrawBatchWithin(const DrawBatch& batch, const PixelBox& box) {
  SetBox(glScissor, box);
  glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.firstVertex),
               static_cast<GLsizei>(batch.vertexCount));
}

Bitmap Renderer::Capture(const DrawList& list, Vec2i screenSize) {
  GLuint texture = 0, target = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, screenSize.x, screenSize.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               nullptr);
  glGenFramebuffers(1, &target);
  glBindFramebuffer(GL_FRAMEBUFFER, target);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);

  Draw(list, Letterbox(screenSize, screenSize));
  Bitmap picture = ReadPicture(screenSize);
  glDeleteFramebuffers(1, &target);
  glDeleteTextures(1, &texture);
  return picture;
}

// OpenGL's rows run from the bottom.
Bitmap ReadPicture(Vec2i size) {
  Bitmap picture(size);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
  for (int y = 0; y < size.y / 2; ++y) {
    Pixel* row = &picture.At(0, y);
    std::swap_ranges(row, row + size.x, &picture.At(0, size.y - 1 - y));
  }
  return picture;
}

}  // namespace platform
