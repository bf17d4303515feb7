/*
 * Draws a frame as textured quads, the stage first and the overlay on top. Each draw list is
 * turned into screen vertices once, then its batches are drawn in order, each under its own clip.
 * Textures are made when a sheet is first drawn and live in a map that ages by one step per frame.
 * The vertex and index buffers are members so that their memory is reused between lists.
 */
#include "host/sdl/Painter.h"

#include <algorithm>
#include <cmath>

namespace host {
namespace {

constexpr int kVerticesPerQuad = 4;

/// Uploading a sheet again is cheap, while keeping all that were ever drawn doubles their memory.
constexpr int kFramesKeptUnused = 300;
using Corners = std::span<SDL_Vertex, kVerticesPerQuad>;

SDL_Rect clipOf(const rt::DrawList::Batch& batch, SDL_Rect area, int scale) {
    if (!batch.clip) return area;
    const auto pixels = [scale](double units) {
        return static_cast<int>(std::lround(units)) * scale;
    };
    const rt::Rect& clip = *batch.clip;
    const SDL_Rect wanted{area.x + pixels(clip.x), area.y + pixels(clip.y),
                          pixels(clip.right()) - pixels(clip.x),
                          pixels(clip.bottom()) - pixels(clip.y)};
    SDL_Rect cut{};
    // Without an overlap the result is an empty rectangle, which `submit` takes as a sign to skip
    // the batch.
    return SDL_IntersectRect(&wanted, &area, &cut) ? cut : SDL_Rect{};
}

/// The software renderer samples an upright quad exactly only when its first corner is the top left
/// one on the screen, which a mirrored quad's is not.
void startAtTopLeft(Corners quad) {
    // Corners 0 and 1 share a row, as do 2 and 3. Where the first two differ in height the quad is
    // rotated or skewed, and is left alone.
    if (quad[0].position.y != quad[1].position.y) return;
    if (quad[0].position.x > quad[1].position.x) {
        // Whole vertices are swapped, so each texel stays with its position. Both rows must swap
        // together: x positions 30, 10, 30, 10 become 10, 30, 10, 30.
        std::swap(quad[0], quad[1]);
        std::swap(quad[2], quad[3]);
    }
    if (quad[0].position.y > quad[2].position.y) {
        std::swap(quad[0], quad[2]);
        std::swap(quad[1], quad[3]);
    }
}

/// It also cuts the fractions off the first corner's texel and off the distances from there, so
/// the least rounding error in the wrong direction would lose a whole texel.
void padTexels(Corners quad) {
    const auto padded = [](float value, float first) {
        constexpr float kHair = 1e-6F;
        // Moves each coordinate away from the first corner's. With a first value of 0.75, a
        // mirrored 0.25 drops by a hair, while 0.75 itself rises by one. The clamp keeps the
        // result inside the texture.
        return std::clamp(value + (value < first ? -kHair : kHair), 0.0F, 1.0F);
    };
    // A copy, because the first pass of the loop overwrites this corner.
    const SDL_FPoint first = quad[0].tex_coord;
    for (SDL_Vertex& corner : quad) {
        corner.tex_coord = {padded(corner.tex_coord.x, first.x),
                            padded(corner.tex_coord.y, first.y)};
    }
}

void placeVertices(const rt::DrawList& list, SDL_Rect area, int scale,
                   std::vector<SDL_Vertex>& to) {
    to.clear();
    for (const rt::DrawList::Vertex& v : list.vertices) {
        to.push_back(
            {{area.x + v.x * scale, area.y + v.y * scale}, {v.r, v.g, v.b, v.a}, {v.u, v.v}});
    }
    // Relies on the list holding whole quads; a vertex count that is not a multiple of four would
    // make the last span run past the end.
    for (std::size_t first = 0; first < to.size(); first += kVerticesPerQuad) {
        const Corners quad(&to[first], kVerticesPerQuad);
        startAtTopLeft(quad);
        padTexels(quad);
    }
}

// The indices only grow, and count from the first vertex of a batch, so one table serves all
// batches. If it covers 2 quads and 5 are needed, quads 2 to 4 are added, the first of them with
// corners counted from 8.
void coverQuads(std::vector<int>& indices, std::size_t quadCount) {
    for (auto quad = indices.size() / rt::DrawList::kQuadIndices.size(); quad < quadCount; ++quad) {
        for (const int corner : rt::DrawList::kQuadIndices) {
            indices.push_back(static_cast<int>(quad) * kVerticesPerQuad + corner);
        }
    }
}

}  // namespace

void Painter::paint(const rt::Frame& frame) {
    dropStaleTextures();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    paintStage(frame);
    // Read after the stage is done, when the render target is the screen again and not the canvas.
    SDL_Rect screen{};
    SDL_RenderGetViewport(renderer_, &screen);
    submit(frame.overlay, {0, 0, screen.w, screen.h}, 1);
}

void Painter::dropStaleTextures() {
    // Ages every upload before drawing, and `textureOf` sets those in use back to 0. A sheet that
    // is no longer drawn is dropped when its count reaches 301, or at the next frame once its
    // bitmap is gone.
    for (auto& [sheet, upload] : textures_) ++upload.unusedFrames;
    std::erase_if(textures_, [](const auto& entry) {
        return entry.first.expired() || entry.second.unusedFrames > kFramesKeptUnused;
    });
}

void Painter::forgetTextures() {
    textures_.clear();
    // The canvas is a texture of the same renderer, so it has to be made anew as well.
    canvas_.reset();
}

void Painter::paintStage(const rt::Frame& frame) {
    const SDL_Rect view{frame.view.x, frame.view.y, frame.view.width, frame.view.height};
    // Rounds up, so the canvas is never narrower than the view. A stage 320 wide in a view of 500
    // gives (500 + 319) / 320 = 2, a canvas of 640 that is then shrunk; a view of 640 also gives 2
    // and needs no canvas. The stage width must not be 0.
    const int scale = (view.w + frame.stageSize.width - 1) / frame.stageSize.width;
    const rt::Size whole{frame.stageSize.width * scale, frame.stageSize.height * scale};
    if (whole == rt::Size{view.w, view.h}) {
        clear();
        submit(frame.stage, view, scale);
        return;
    }
    SDL_SetRenderTarget(renderer_, canvas(whole));
    clear();
    submit(frame.stage, {0, 0, whole.width, whole.height}, scale);
    SDL_SetRenderTarget(renderer_, nullptr);
    // The earlier clear reached only the canvas. This one blackens the screen, including what lies
    // outside the view.
    clear();
    SDL_RenderCopy(renderer_, canvas_.get(), nullptr, &view);
}

void Painter::submit(const rt::DrawList& list, SDL_Rect area, int scale) {
    placeVertices(list, area, scale, vertices_);
    for (const rt::DrawList::Batch& batch : list.batches) {
        const SDL_Rect clip = clipOf(batch, area, scale);
        // Skipping comes before `textureOf`, so a batch that is cut away entirely neither uploads
        // its sheet nor keeps it from ageing.
        if (SDL_RectEmpty(&clip)) continue;
        coverQuads(indices_, batch.quadCount);
        SDL_RenderSetClipRect(renderer_, &clip);
        SDL_RenderGeometry(renderer_, textureOf(batch.sheet), &vertices_[batch.firstVertex],
                           static_cast<int>(batch.quadCount) * kVerticesPerQuad, indices_.data(),
                           static_cast<int>(batch.quadCount * rt::DrawList::kQuadIndices.size()));
    }
    // The clip would otherwise stay in force for whatever is drawn next.
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void Painter::clear() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer_);
}

SDL_Texture* Painter::canvas(rt::Size size) {
    if (canvas_ && canvasSize_ == size) return canvas_.get();
    canvas_.reset(SDL_CreateTexture(renderer_, kPixelFormat, SDL_TEXTUREACCESS_TARGET, size.width,
                                    size.height));
    if (!canvas_) throw SdlError("cannot make the stage's picture");
    // Stored only after success. After a failure `canvas_` is null, so the next call tries again
    // whatever the size.
    canvasSize_ = size;
    SDL_SetTextureScaleMode(canvas_.get(), SDL_ScaleModeLinear);
    return canvas_.get();
}

SDL_Texture* Painter::textureOf(const std::shared_ptr<const rt::Bitmap>& sheet) {
    // SDL fills geometry without a texture with the vertex colours alone.
    if (!sheet) return nullptr;
    // A new sheet gets an empty entry here. If making its texture throws, the entry stays without
    // one and the next draw tries again.
    auto& [texture, unusedFrames] = textures_[sheet];
    unusedFrames = 0;
    if (texture) return texture.get();
    texture.reset(SDL_CreateTexture(renderer_, kPixelFormat, SDL_TEXTUREACCESS_STATIC,
                                    sheet->width(), sheet->height()));
    if (!texture) throw SdlError("cannot make a texture");
    SDL_UpdateTexture(texture.get(), nullptr, sheet->pixels().data(), pitchOf(*sheet));
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);
    return texture.get();
}

}  // namespace host
