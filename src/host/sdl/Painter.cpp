#include "host/sdl/Painter.h"

#include <cmath>

namespace host {
namespace {

constexpr int kVerticesPerQuad = 4;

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
    return SDL_IntersectRect(&wanted, &area, &cut) ? cut : SDL_Rect{};
}

void coverQuads(std::vector<int>& indices, std::size_t quadCount) {
    for (auto quad = indices.size() / rt::DrawList::kQuadIndices.size(); quad < quadCount; ++quad) {
        for (const int corner : rt::DrawList::kQuadIndices) {
            indices.push_back(static_cast<int>(quad) * kVerticesPerQuad + corner);
        }
    }
}

}  // namespace

void Painter::paint(const rt::Frame& frame) {
    std::erase_if(textures_, [](const auto& entry) { return entry.first.expired(); });
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    paintStage(frame);
    SDL_Rect screen{};
    SDL_RenderGetViewport(renderer_, &screen);
    submit(frame.overlay, {0, 0, screen.w, screen.h}, 1);
}

void Painter::forgetTextures() {
    textures_.clear();
    canvas_.reset();
}

void Painter::paintStage(const rt::Frame& frame) {
    const SDL_Rect view{frame.view.x, frame.view.y, frame.view.width, frame.view.height};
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
    clear();
    SDL_RenderCopy(renderer_, canvas_.get(), nullptr, &view);
}

void Painter::submit(const rt::DrawList& list, SDL_Rect area, int scale) {
    vertices_.clear();
    for (const rt::DrawList::Vertex& v : list.vertices) {
        vertices_.push_back(
            {{area.x + v.x * scale, area.y + v.y * scale}, {v.r, v.g, v.b, v.a}, {v.u, v.v}});
    }
    for (const rt::DrawList::Batch& batch : list.batches) {
        const SDL_Rect clip = clipOf(batch, area, scale);
        if (SDL_RectEmpty(&clip)) continue;
        coverQuads(indices_, batch.quadCount);
        SDL_RenderSetClipRect(renderer_, &clip);
        SDL_RenderGeometry(renderer_, textureOf(batch.sheet), &vertices_[batch.firstVertex],
                           static_cast<int>(batch.quadCount) * kVerticesPerQuad, indices_.data(),
                           static_cast<int>(batch.quadCount * rt::DrawList::kQuadIndices.size()));
    }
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
    canvasSize_ = size;
    SDL_SetTextureScaleMode(canvas_.get(), SDL_ScaleModeLinear);
    return canvas_.get();
}

SDL_Texture* Painter::textureOf(const std::shared_ptr<const rt::Bitmap>& sheet) {
    if (!sheet) return nullptr;
    TextureHandle& texture = textures_[sheet];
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
