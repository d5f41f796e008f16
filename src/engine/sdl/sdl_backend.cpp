#include "engine/sdl/sdl_backend.hpp"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/sdl/font_locator.hpp"
#include "engine/sdl/picture_cache.hpp"
#include "engine/sdl/sdl_audio.hpp"
#include "engine/core/log.hpp"
#include "engine/sdl/shape_painter.hpp"
#include "engine/sdl/text_cache.hpp"
#include "engine/sdl/view_transform.hpp"
#include "engine/sdl/web_address.hpp"

namespace engine {

namespace {

constexpr Color kBarColor{1, 0, 0, 1};
constexpr Uint32 kFramePixelFormat = SDL_PIXELFORMAT_ARGB8888;
constexpr float kPanelCornerRadius = 28;  // canvas units
constexpr int kFullHdWidth = 1920;

void setHints() {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // Touch screens report fingers; the mouse events they also cause are filtered out, and a mouse
  // must not pretend to be a finger twice.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
}

// The corners of `rect` (top left, top right, bottom right, bottom left), turned
// counter-clockwise on the screen by `rotationDegrees` about `pivot`.
void cornersOf(const PixelRect& rect, float rotationDegrees, SDL_FPoint pivot, SDL_FPoint out[4]) {
  out[0] = {rect.x, rect.y};
  out[1] = {rect.x + rect.w, rect.y};
  out[2] = {rect.x + rect.w, rect.y + rect.h};
  out[3] = {rect.x, rect.y + rect.h};
  if (rotationDegrees == 0) return;
  const double radians = static_cast<double>(rotationDegrees) * 3.14159265358979323846 / 180.0;
  const auto cosine = static_cast<float>(std::cos(radians)), sine = static_cast<float>(std::sin(radians));
  for (int i = 0; i < 4; ++i) {
    const float dx = out[i].x - pivot.x, dy = out[i].y - pivot.y;
    out[i] = {pivot.x + dx * cosine + dy * sine, pivot.y - dx * sine + dy * cosine};
  }
}

// Cuts the quad `corners` showing `source` of a picture (fractions of it) down to the part of
// it the picture's texture holds, and gives the texture coordinates of that part; false when
// none of it is held. Only a windowed picture needs it: what its window leaves out is off
// screen, and texture coordinates must stay within the texture.
bool cutToHeldPart(const PictureView& picture, const SDL_FRect& source, bool mirror, SDL_FPoint corners[4], SDL_FRect& uv) {
  const SDL_FRect& part = picture.part;
  const float left = std::max(source.x, part.x), right = std::min(source.x + source.w, part.x + part.w);
  const float top = std::max(source.y, part.y), bottom = std::min(source.y + source.h, part.y + part.h);
  if (right <= left || bottom <= top || source.w <= 0 || source.h <= 0) return false;
  float u0 = (left - source.x) / source.w, u1 = (right - source.x) / source.w;
  const float v0 = (top - source.y) / source.h, v1 = (bottom - source.y) / source.h;
  if (mirror) {
    const float mirrored = 1 - u1;
    u1 = 1 - u0;
    u0 = mirrored;
  }
  // The quad is a (possibly turned) rectangle: a point of it is its top left corner plus
  // fractions of its two sides.
  const SDL_FPoint origin = corners[0];
  const SDL_FPoint across{corners[1].x - origin.x, corners[1].y - origin.y};
  const SDL_FPoint down{corners[3].x - origin.x, corners[3].y - origin.y};
  const auto at = [&](float u, float v) { return SDL_FPoint{origin.x + u * across.x + v * down.x, origin.y + u * across.y + v * down.y}; };
  corners[0] = at(u0, v0);
  corners[1] = at(u1, v0);
  corners[2] = at(u1, v1);
  corners[3] = at(u0, v1);
  // Within the picture's own coordinates even where rounding would carry an edge a hair past
  // them: the renderer refuses a whole batch with a coordinate outside the texture.
  const auto span = [](float from, float to, float first, float last, float& start, float& length) {
    start = std::clamp(from, first, last);
    const float end = std::clamp(to, start, last);
    length = end - start;
    while (length > 0 && start + length > end) length = std::nextafter(length, 0.0f);
  };
  span(picture.uv.x + (left - part.x) / part.w * picture.uv.w, picture.uv.x + (right - part.x) / part.w * picture.uv.w,
       picture.uv.x, picture.uv.x + picture.uv.w, uv.x, uv.w);
  span(picture.uv.y + (top - part.y) / part.h * picture.uv.h, picture.uv.y + (bottom - part.y) / part.h * picture.uv.h,
       picture.uv.y, picture.uv.y + picture.uv.h, uv.y, uv.h);
  return true;
}

SDL_Rect toClipRect(const PixelRect& rect) {
  const int left = static_cast<int>(std::floor(rect.x));
  const int top = static_cast<int>(std::floor(rect.y));
  return {left, top, static_cast<int>(std::ceil(rect.x + rect.w)) - left, static_cast<int>(std::ceil(rect.y + rect.h)) - top};
}

bool isOutside(const PixelRect& rect, float rotationDegrees, const PixelRect& viewport) {
  float halfW = rect.w / 2, halfH = rect.h / 2;
  if (rotationDegrees != 0) halfW = halfH = std::hypot(halfW, halfH);
  const float cx = rect.x + rect.w / 2, cy = rect.y + rect.h / 2;
  return cx + std::abs(halfW) < viewport.x || cx - std::abs(halfW) > viewport.x + viewport.w ||
         cy + std::abs(halfH) < viewport.y || cy - std::abs(halfH) > viewport.y + viewport.h;
}

// What of a sprite drawn at `rect` shows inside the view, as fractions of its picture; a turned
// picture is wanted whole.
PictureArea shownPart(const PixelRect& rect, float rotationDegrees, bool flipX, const PixelRect& viewport) {
  if (rotationDegrees != 0) return {};
  const float left = (std::max(rect.x, viewport.x) - rect.x) / rect.w;
  const float right = (std::min(rect.x + rect.w, viewport.x + viewport.w) - rect.x) / rect.w;
  const float top = (std::max(rect.y, viewport.y) - rect.y) / rect.h;
  const float bottom = (std::min(rect.y + rect.h, viewport.y + viewport.h) - rect.y) / rect.h;
  if (flipX) return {1 - right, top, 1 - left, bottom};
  return {left, top, right, bottom};
}

bool isDrawnSprite(const SpriteDraw& sprite, const PixelRect& rect, const PixelRect& viewport) {
  return sprite.tint.a > 0 && rect.w > 0 && rect.h > 0 && !isOutside(rect, sprite.rotationDegrees, viewport);
}

}  // namespace

SdlBackend::SdlBackend(const SdlBackendOptions& options) {
  setHints();
  // Find the font before opening anything: without it there is nothing to show.
  const FontSearch font = locateKoreanFont(options.fontFile, options.contentDir);
  if (font.found.empty()) throw SdlStartupError(font.errorMessage());
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    throw SdlStartupError(std::string("cannot start the video system: ") + SDL_GetError());
  }
  try {
    imageReady_ = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
    if (TTF_Init() != 0) throw SdlStartupError(std::string("cannot start the text system: ") + TTF_GetError());
    ttfReady_ = true;
    // A desktop window stays a window, full screen only when asked for; high-density screens
    // get their full resolution (the translator scales input to match).
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               std::max(options.width, 1), std::max(options.height, 1), flags);
    if (window_ == nullptr) throw SdlStartupError(std::string("cannot open the window: ") + SDL_GetError());
    createRenderer(options.vsync);
    // The offscreen driver draws into a buffer that presenting leaves as it is, so a screenshot
    // reads the frame straight from it. A real window's buffer is undefined after presenting, so
    // a run that takes screenshots draws every frame into a texture of our own first; play
    // without screenshots needs neither that texture nor the copy of each frame out of it.
    const char* driver = SDL_GetCurrentVideoDriver();
    keepsDrawnFrame_ = driver != nullptr && std::string_view(driver) == "offscreen";
    drawsIntoWindow_ = !options.frameInOwnTexture && (keepsDrawnFrame_ || !options.screenshots);
    pictureWindows_ = options.pictureWindows;
    softwareRenderer_ = rendererName() == "software";
    refreshSizes();
    // Eight screens of pixels (a farm frame draws about three), never less than the default.
    const std::size_t screens = 8u * 4u * static_cast<std::size_t>(std::max(pixelWidth_, 1)) *
                                static_cast<std::size_t>(std::max(pixelHeight_, 1));
    const std::size_t budget = options.pictureBudgetBytes > 0
                                   ? options.pictureBudgetBytes
                                   : std::max(screens, PictureCache::kDefaultBudgetBytes);
    batch_ = std::make_unique<DrawBatch>(renderer_);
    // Drawn into a texture, a frame is upside down for the driver, which rounds an edge lying
    // exactly on a pixel's centre the other way than drawing into the window does. A nudge of a
    // five-hundredth of a pixel up (past the driver's sub-pixel step) rounds those edges as they
    // were, so a frame drawn straight shows the same pixels, give or take one level of a channel.
    if (drawsIntoWindow_) batch_->setVerticalNudge(-0.002f);
    SDL_RendererInfo info{};
    // Pictures on a screen past full HD are drawn with twice the pixels: so is the atlas's page,
    // and the largest picture it takes, or the page count and the draws between pages grow.
    int pageSize = TextureAtlas::kDefaultPageSize;
    if (std::max(pixelWidth_, pixelHeight_) > kFullHdWidth) pageSize *= 2;
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.max_texture_width > 0) {
      pageSize = std::min({pageSize, info.max_texture_width, info.max_texture_height > 0 ? info.max_texture_height : pageSize});
    }
    atlas_ = std::make_unique<TextureAtlas>(renderer_, PictureCache::kPixelFormat, pageSize,
                                            TextureAtlas::kDefaultLargestEntry * pageSize / TextureAtlas::kDefaultPageSize);
    pictures_ = std::make_unique<PictureCache>(renderer_, options.artDir, 0, budget, options.pictureStoreDir);
    pictures_->useAtlas(*atlas_);
    texts_ = std::make_unique<TextCache>(renderer_, font.found, options.textCacheCapacity);
    texts_->useAtlas(*atlas_);
    atlas_->setBeforeRelease([this](SDL_Texture* texture) { batch_->forget(texture); });
    atlas_->setAfterGrowth([this] { shareWhite(); });
    pictures_->setBeforeRelease([this](SDL_Texture* texture) { batch_->forget(texture); });
    texts_->setBeforeRelease([this](SDL_Texture* texture) { batch_->forget(texture); });
    painter_ = std::make_unique<ShapePainter>(*batch_);
    audio_ = std::make_unique<SdlAudio>(options.soundDir, options.audio);
    engine::log("window " + std::to_string(pixelWidth_) + "x" + std::to_string(pixelHeight_) + ", renderer " +
                rendererName() + ", font " + font.found);
  } catch (const std::exception& error) {
    shutdown();
    throw SdlStartupError(error.what());
  }
}

SdlBackend::~SdlBackend() { shutdown(); }

void SdlBackend::shutdown() {
  audio_.reset();
  painter_.reset();
  texts_.reset();
  pictures_.reset();
  atlas_.reset();
  white_ = {};
  if (frameTarget_ != nullptr) SDL_DestroyTexture(frameTarget_);
  frameTarget_ = nullptr;
  if (leftToExit_) {
    // The textures above went back to the renderer; the renderer, the window and the video
    // subsystem end with the process.
    if (ttfReady_) TTF_Quit();
    ttfReady_ = false;
    if (imageReady_) IMG_Quit();
    imageReady_ = false;
    return;
  }
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  renderer_ = nullptr;
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  window_ = nullptr;
  if (ttfReady_) TTF_Quit();
  ttfReady_ = false;
  if (imageReady_) IMG_Quit();
  imageReady_ = false;
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlBackend::createRenderer(bool vsync) {
  const Uint32 sync = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | sync);
  if (renderer_ == nullptr) {
    engine::log(std::string("no accelerated renderer, drawing in software: ") + SDL_GetError());
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  }
  if (renderer_ == nullptr) throw SdlStartupError(std::string("cannot create a renderer: ") + SDL_GetError());
}

std::string SdlBackend::rendererName() const {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) != 0 || info.name == nullptr) return "unknown";
  return info.name;
}

void SdlBackend::refreshSizes() {
  int windowWidth = 0, windowHeight = 0;
  SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
  SDL_Texture* drawingTo = SDL_GetRenderTarget(renderer_);
  if (drawingTo != nullptr) SDL_SetRenderTarget(renderer_, nullptr);
  SDL_GetRendererOutputSize(renderer_, &pixelWidth_, &pixelHeight_);
  if (drawingTo != nullptr) SDL_SetRenderTarget(renderer_, drawingTo);
  translator_.setSizes(windowWidth, windowHeight, pixelWidth_, pixelHeight_);
}

void SdlBackend::ensureFrameTarget() {
  if (drawsIntoWindow_) return;
  if (frameTarget_ != nullptr && targetWidth_ == pixelWidth_ && targetHeight_ == pixelHeight_) return;
  if (frameTarget_ != nullptr) SDL_DestroyTexture(frameTarget_);
  frameTarget_ = nullptr;
  if (pixelWidth_ <= 0 || pixelHeight_ <= 0 || SDL_RenderTargetSupported(renderer_) == SDL_FALSE) return;
  frameTarget_ = SDL_CreateTexture(renderer_, kFramePixelFormat, SDL_TEXTUREACCESS_TARGET, pixelWidth_, pixelHeight_);
  if (frameTarget_ == nullptr) return;
  SDL_SetTextureBlendMode(frameTarget_, SDL_BLENDMODE_NONE);
  targetWidth_ = pixelWidth_;
  targetHeight_ = pixelHeight_;
}

void SdlBackend::dropTextures() {
  pictures_->releaseTextures();
  texts_->releaseTextures();
  atlas_->release(white_);
  atlas_->releaseAll();
  painter_->useWhite(nullptr, {0, 0});
  if (frameTarget_ != nullptr) SDL_DestroyTexture(frameTarget_);
  frameTarget_ = nullptr;
}

void SdlBackend::pollEvents(std::vector<InputEvent>& out) {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) refreshSizes();
    // The graphics driver threw our textures away (a phone returning from the background).
    if (event.type == SDL_RENDER_DEVICE_RESET || event.type == SDL_RENDER_TARGETS_RESET) dropTextures();
    translator_.translate(event, out);
  }
}

void SdlBackend::present(const DrawList& frame) {
  // A scene that only just arrived is not shown before it has started: the farm would flash
  // up unrestored, and drawing it costs a whole frame of rasterising at start-up.
  if (frame.sceneJustArrived) return;
  refreshSizes();
  ensureFrameTarget();
  if (frameTarget_ != nullptr) SDL_SetRenderTarget(renderer_, frameTarget_);
  texts_->beginFrame();
  pictures_->nextFrame();
  ensureWhite();
  const ViewTransform view(pixelWidth_, pixelHeight_, frame.camera);
  const PixelRect& viewport = view.viewport();
  if (pictureWindows_) {
    pictures_->windowPicturesBeyond(static_cast<int>(std::ceil(viewport.w)), static_cast<int>(std::ceil(viewport.h)));
  }

  // Red bars around the 16:9 view, the camera's clear colour inside it.
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  const SDL_Color bars = toSdlColor(kBarColor);
  SDL_SetRenderDrawColor(renderer_, bars.r, bars.g, bars.b, bars.a);
  SDL_RenderClear(renderer_);
  const SDL_Color clear = toSdlColor(frame.camera.clear);
  SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
  const SDL_Rect clip = toClipRect(viewport);
  SDL_RenderFillRect(renderer_, &clip);
  batch_->setClip(&clip);

  rasteriseFramePictures(frame, view);
  drawSprites(frame, view);
  drawUi(frame, view);

  batch_->setClip(nullptr);
  lastStats_ = batch_->takeStats();
  if (frameTarget_ != nullptr) {
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderCopy(renderer_, frameTarget_, nullptr, nullptr);
  } else if (drawsIntoWindow_ && keepsDrawnFrame_ && !softwareRenderer_) {
    // Presenting does not wait for the driver here, and its threads would fall ever further
    // behind, keeping every frame not yet drawn (hundreds of megabytes); reading one pixel
    // waits until this frame is drawn.
    Uint32 pixel = 0;
    const SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer_, &one, kFramePixelFormat, &pixel, 4);
  }
  SDL_RenderPresent(renderer_);
}

// A few white texels on the atlas: plain shapes drawn with them join the runs of pictures and
// texts around them instead of breaking each into a draw of its own.
void SdlBackend::ensureWhite() {
  if (white_.valid()) return;
  constexpr int kSide = 4;
  white_ = atlas_->allocate(kSide, kSide);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, PictureCache::kPixelFormat);
  const bool uploaded = white_.valid() && surface != nullptr &&
                        SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 255, 255, 255)) == 0 &&
                        atlas_->upload(white_, *surface);
  if (surface != nullptr) SDL_FreeSurface(surface);
  if (!uploaded) {
    atlas_->release(white_);
    painter_->useWhite(nullptr, {0, 0});
    return;
  }
  shareWhite();
}

// Where the white texels are now: a page that grew moved them to another texture and other
// coordinates.
void SdlBackend::shareWhite() {
  if (painter_ == nullptr || !white_.valid()) return;
  const SDL_FRect uv = atlas_->uv(white_);
  painter_->useWhite(atlas_->texture(white_), {uv.x + uv.w / 2, uv.y + uv.h / 2});
}

// Every picture the frame shows is named to the cache first, so whatever it lacks is rasterised
// in one go, on several threads, before anything is drawn.
void SdlBackend::rasteriseFramePictures(const DrawList& frame, const ViewTransform& view) {
  for (const SpriteDraw& sprite : frame.sprites) {
    const PixelRect rect = view.worldRect(sprite.rect);
    if (sprite.picture.empty() || !isDrawnSprite(sprite, rect, view.viewport())) continue;
    pictures_->want(sprite.picture, rect.w, rect.h, shownPart(rect, sprite.rotationDegrees, sprite.flipX, view.viewport()));
  }
  for (const UiDraw& element : frame.ui) {
    if (element.kind != UiDraw::Kind::Image || element.picture.empty() || element.color.a <= 0 || element.fill <= 0) continue;
    const PixelRect rect = view.canvasRect(element.rect);
    pictures_->want(element.picture, rect.w, rect.h);
  }
  pictures_->rasteriseWanted();
}

void SdlBackend::drawSprites(const DrawList& frame, const ViewTransform& view) {
  for (const SpriteDraw& sprite : frame.sprites) {
    const PixelRect rect = view.worldRect(sprite.rect);
    if (!isDrawnSprite(sprite, rect, view.viewport())) continue;
    const PictureView picture =
        sprite.picture.empty() ? PictureView{}
                               : pictures_->view(sprite.picture, rect.w, rect.h,
                                                 shownPart(rect, sprite.rotationDegrees, sprite.flipX, view.viewport()));
    if (picture.texture == nullptr) {
      painter_->fillRect(rect, sprite.tint, sprite.rotationDegrees);
      continue;
    }
    SDL_FPoint corners[4];
    cornersOf(rect, sprite.rotationDegrees, {rect.x + rect.w / 2, rect.y + rect.h / 2}, corners);
    SDL_FRect uv = picture.uv;
    if (!picture.whole() && !cutToHeldPart(picture, {0, 0, 1, 1}, sprite.flipX, corners, uv)) continue;
    batch_->addQuad(picture.texture, corners, toSdlColor(sprite.tint), uv, sprite.flipX);
  }
}

void SdlBackend::drawUi(const DrawList& frame, const ViewTransform& view) {
  const SDL_Rect whole = toClipRect(view.viewport());
  bool clipping = false;
  SDL_Rect clipped{};
  for (const UiDraw& element : frame.ui) {
    // A scroll list's rows show only inside the list; everything shows only inside the view.
    if (element.clipped) {
      const SDL_Rect own = toClipRect(view.canvasRect(element.clip));
      SDL_Rect both{};
      if (SDL_IntersectRect(&whole, &own, &both) == SDL_FALSE) continue;
      if (!clipping || !SDL_RectEquals(&both, &clipped)) batch_->setClip(&both);
      clipped = both;
      clipping = true;
    } else if (clipping) {
      batch_->setClip(&whole);
      clipping = false;
    }
    switch (element.kind) {
      case UiDraw::Kind::Image:
        drawUiImage(element, view);
        break;
      case UiDraw::Kind::Panel: {
        const float radius = kPanelCornerRadius * view.pixelsPerCanvasUnit();
        painter_->fillRoundedRect(view.canvasRect(element.rect), radius, element.color, element.rotationDegrees);
        break;
      }
      case UiDraw::Kind::Text:
        drawUiText(element, view);
        break;
      case UiDraw::Kind::Cover:
        drawUiCover(element, view);
        break;
    }
  }
}

void SdlBackend::drawUiImage(const UiDraw& element, const ViewTransform& view) {
  const float fill = std::clamp(element.fill, 0.0f, 1.0f);
  if (element.color.a <= 0 || fill <= 0) return;
  const PixelRect rect = view.canvasRect(element.rect);
  PixelRect shown = rect;
  shown.w = rect.w * fill;
  const PictureView picture = element.picture.empty() ? PictureView{} : pictures_->view(element.picture, rect.w, rect.h);
  if (picture.texture == nullptr) {
    painter_->fillRect(shown, element.color, element.rotationDegrees);
    return;
  }
  // A gauge shows the left part of its picture (whole texels), not a squeezed whole.
  SDL_FRect uv = picture.uv;
  float shownPart = 1;
  if (fill < 1 && picture.width > 0) {
    const long texels = std::max(1L, std::lround(static_cast<float>(picture.width) * fill));
    shownPart = static_cast<float>(texels) / static_cast<float>(picture.width);
    uv.w = uv.w * static_cast<float>(texels) / static_cast<float>(picture.width);
  }
  SDL_FPoint corners[4];
  cornersOf(shown, element.rotationDegrees, {rect.x + rect.w / 2, rect.y + rect.h / 2}, corners);
  if (!picture.whole() && !cutToHeldPart(picture, {0, 0, shownPart, 1}, false, corners, uv)) return;
  batch_->addQuad(picture.texture, corners, toSdlColor(element.color), uv);
}

void SdlBackend::drawUiText(const UiDraw& element, const ViewTransform& view) {
  if (element.text.empty() || element.color.a <= 0) return;
  const int pixelSize = static_cast<int>(std::lround(element.fontSize * view.pixelsPerCanvasUnit()));
  const RenderedText rendered = texts_->render(element.text, pixelSize, element.color, element.align);
  if (rendered.texture == nullptr) return;
  const PixelRect box = view.canvasRect(element.rect);
  const auto width = static_cast<float>(rendered.width);
  const auto height = static_cast<float>(rendered.height);
  float left = box.x + (box.w - width) / 2;
  if (element.align == TextAlign::Left) left = box.x;
  if (element.align == TextAlign::Right) left = box.x + box.w - width;
  // Whole pixels keep the glyphs sharp.
  const PixelRect target{std::round(left), std::round(box.y + (box.h - height) / 2), width, height};
  SDL_FPoint corners[4];
  cornersOf(target, element.rotationDegrees, {box.x + box.w / 2, box.y + box.h / 2}, corners);
  // The colour is in the texture; the vertices carry the opacity only.
  const SDL_Color opacity{255, 255, 255, toSdlColor(element.color).a};
  batch_->addQuad(rendered.texture, corners, opacity, rendered.uv);
}

void SdlBackend::drawUiCover(const UiDraw& element, const ViewTransform& view) {
  // A cover without a size of its own darkens the whole view.
  const PixelRect area = element.rect.w > 0 && element.rect.h > 0 ? view.canvasRect(element.rect) : view.viewport();
  painter_->fillCover(area, view.canvasRect(element.hole), element.holeRound, element.color);
}

void SdlBackend::playSound(std::string_view name, float volume) { audio_->playSound(name, volume); }
void SdlBackend::playMusic(std::string_view name, bool loop) { audio_->playMusic(name, loop); }
void SdlBackend::stopMusic() { audio_->stopMusic(); }
void SdlBackend::prepareForExit() {
  if (audio_) audio_->releaseForExit();
  if (pictures_) pictures_->settleBeforeExit();
  leftToExit_ = true;
}
void SdlBackend::setMuted(bool sounds, bool music) { audio_->setMuted(sounds, music); }

bool SdlBackend::openUrl(const std::string& url) {
  if (!isWebAddress(url)) {
    engine::log("refused to open a link that is not a web address");
    return false;
  }
  return SDL_OpenURL(url.c_str()) == 0;
}

std::string SdlBackend::platformName() const { return SDL_GetPlatform(); }

bool SdlBackend::saveScreenshot(const std::string& path) {
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  int width = pixelWidth_, height = pixelHeight_;
  if (frameTarget_ != nullptr) {
    SDL_SetRenderTarget(renderer_, frameTarget_);
    width = targetWidth_;
    height = targetHeight_;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kFramePixelFormat);
  bool saved = false;
  if (surface != nullptr) {
    saved = SDL_RenderReadPixels(renderer_, nullptr, kFramePixelFormat, surface->pixels, surface->pitch) == 0 &&
            IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
  }
  SDL_SetRenderTarget(renderer_, previous);
  if (!saved) engine::log("screenshot not written: " + path + " (" + SDL_GetError() + ")");
  return saved;
}

}  // namespace engine
