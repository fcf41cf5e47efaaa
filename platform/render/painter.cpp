/*
 * Gathers quads as triangles during a frame and draws them through SDL at its end. Stamp lays a
 * patch over a rectangle and passes it to Quad, which trims it by the cuts, and Polygon appends
 * the vertices, opening a new batch when texture, opacity or clip changes. Submit draws the
 * batches in the order they were made, so later ones cover earlier ones. BeginFrame empties the
 * lists and resets the clip but leaves the cuts, which last until SetCuts replaces them.
 */
#include "platform/render/painter.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "platform/render/display.h"
#include "platform/text/fonts.h"

namespace zephrane {
namespace {

using Corner = Painter::Corner;

// Walks round the edges, keeping corners on the normal's side and adding one where an edge crosses
// the line. A square that loses one corner comes out with five, and one wholly outside comes out
// empty, from which Polygon makes no triangles.
std::vector<Corner> CutPolygon(const std::vector<Corner>& corners, const Painter::Cut& cut) {
  std::vector<Corner> kept;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Corner &from = corners[i], &to = corners[(i + 1) % corners.size()];
    const float fromSide = glm::dot(from.position - cut.point, cut.normal);
    const float toSide = glm::dot(to.position - cut.point, cut.normal);
    if (fromSide >= 0) kept.push_back(from);
    if ((fromSide >= 0) == (toSide >= 0)) continue;
    // The sides differ here, so the divisor is not zero. Distances of 3 and -1 give 0.75, and
    // source and tint move by the same share, so the picture does not shift.
    const float t = fromSide / (fromSide - toSide);
    kept.push_back(
        {Lerp(from.position, to.position, t), Lerp(from.source, to.source, t), Lerp(from.tint, to.tint, t)});
  }
  return kept;
}

}  // namespace

Uint8 Painter::Byte(float share) {
  // 0.5 becomes 128, and what is not a number fails the comparison and becomes 0.
  return share > 0 ? static_cast<Uint8>(std::lround(std::min(share, 1.f) * 255)) : 0;
}

Color Painter::Covering(Color color) {
  const float alpha = std::clamp(color.a, 0.f, 1.f);
  // Red at half alpha becomes 0.5, 0, 0 with alpha 0.5.
  return (color * alpha).WithAlpha(alpha);
}

void Painter::BeginFrame(bool hurried) {
  vertices.clear();
  batches.clear();
  patches.BeginFrame(hurried);
  SetClip({{}, Display::Size()});
  WarmUp();
}

// Slow first uses, spread over the first frames so that they do not stall the first screen that needs them.
void Painter::WarmUp() {
  switch (framesBegun++) {
    // Software OpenGL compiles a shader for each kind of batch; a plain translucent one would come late.
    case 0: Stamp({}, {}, {{0, 0}, {1, 1}}, Covering(kClear)); break;
    case 1: patches.OfText(Fonts::Western(Weight::medium), "a", 18); break;
    case 2: patches.OfText(Fonts::Western(Weight::bold), "a", 18); break;
    case 3: patches.OfText(Fonts::Western(Weight::black), "a", 18); break;
  }
}

void Painter::SetClip(const Rect& rect) {
  const Rect seen = rect.Within({{}, Display::Size()});
  if (seen.IsEmpty()) {
    // Polygon drops everything while the clip is empty.
    clip = {};
    return;
  }
  const int left = std::lround(seen.min.x), right = std::lround(seen.max.x);
  const int bottom = std::lround(seen.min.y), top = std::lround(seen.max.y);
  // SDL counts from the top: on a screen 800 high, a band from 100 to 300 starts at 500. Edges are
  // rounded rather than sizes, so neighbouring clips meet without a gap.
  clip = {left, Display::Height() - top, right - left, top - bottom};
}

void Painter::Quad(const Patch& patch, const std::array<Corner, 4>& corners) {
  if (cuts.empty()) return Polygon(patch, corners);
  std::vector<Corner> kept(corners.begin(), corners.end());
  for (const Cut& cut : cuts) kept = CutPolygon(kept, cut);
  Polygon(patch, kept);
}

void Painter::Stamp(const Patch& patch, const Basis& basis, const Rect& rect, Color tint) {
  Stamp(patch, {{}, patch.size}, basis, rect, tint);
}

void Painter::Stamp(const Patch& patch, const Rect& part, const Basis& basis, const Rect& rect, Color tint) {
  if (rect.IsEmpty()) return;
  // Screen y runs up and patch y runs down, so the rectangle's top takes the part's least y. The
  // corners go round in order, as CutPolygon and Polygon need.
  Quad(patch, {{{basis.ToScreen({rect.min.x, rect.max.y}), part.min, tint},
                {basis.ToScreen(rect.max), {part.max.x, part.min.y}, tint},
                {basis.ToScreen({rect.max.x, rect.min.y}), part.max, tint},
                {basis.ToScreen(rect.min), {part.min.x, part.max.y}, tint}}});
}

void Painter::Polygon(const Patch& patch, std::span<const Corner> corners) {
  if (SDL_RectEmpty(&clip)) return;
  const bool opaque =
      !patch.texture && std::ranges::all_of(corners, [](const Corner& corner) { return corner.tint.a >= 1; });
  if (batches.empty() || batches.back().texture != patch.texture || batches.back().opaque != opaque ||
      !SDL_RectEquals(&batches.back().clip, &clip)) {
    batches.push_back({patch.texture, opaque, clip, vertices.size(), 0});
  }
  const float height = Display::Height();
  // A fan around the first corner, which suits convex shapes: five corners give triangles 0 1 2, 0
  // 2 3 and 0 3 4.
  for (std::size_t last = 2; last < corners.size(); ++last) {
    for (const Corner* corner : {&corners[0], &corners[last - 1], &corners[last]}) {
      // SDL wants shares of the texture: pixel 256 of 1024 is 0.25. A patch without a texture has
      // a side of 1, so the division holds.
      const Vec2 source = (patch.corner + corner->source) / patch.textureSide;
      const Color tint = corner->tint;
      vertices.push_back({{corner->position.x, height - corner->position.y},
                          {Byte(tint.r), Byte(tint.g), Byte(tint.b), Byte(tint.a)},
                          {source.x, source.y}});
    }
    batches.back().count += 3;
  }
}

// One blend serves all: with colours multiplied by their alpha, light is colour that covers nothing.
void Painter::Submit() {
  const SDL_BlendMode blend = SDL_ComposeCustomBlendMode(
      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  for (const Batch& batch : batches) {
    // SDL uses this mode for geometry without a texture and the texture's own mode otherwise.
    SDL_SetRenderDrawBlendMode(renderer, batch.opaque ? SDL_BLENDMODE_NONE : blend);
    if (batch.texture) SDL_SetTextureBlendMode(batch.texture, blend);
    SDL_RenderSetClipRect(renderer, &batch.clip);
    SDL_RenderGeometry(renderer, batch.texture, vertices.data() + batch.first, static_cast<int>(batch.count),
                       nullptr, 0);
  }
  SDL_RenderSetClipRect(renderer, nullptr);
}

}  // namespace zephrane
