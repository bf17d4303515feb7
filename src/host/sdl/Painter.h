#pragma once

#include <map>
#include <memory>
#include <vector>

#include "host/sdl/Sdl.h"
#include "runtime/display/Screen.h"

namespace host {

/// Submits frames to an SDL renderer, which must outlive it.
///
/// The stage is drawn with hard pixel edges at a whole multiple of its size. Where the view is no
/// such multiple, that picture is scaled down smoothly, which keeps the pixels even.
class Painter {
public:
    explicit Painter(SDL_Renderer& renderer) : renderer_(&renderer) {}

    void paint(const rt::Frame& frame);

    /// For when the GPU has lost its textures.
    void forgetTextures();

private:
    struct Upload {
        TextureHandle texture;
        int unusedFrames = 0;
    };

    void dropStaleTextures();
    void paintStage(const rt::Frame& frame);
    /// Draws the list enlarged by `scale` from the corner of `area`, and cut at its edges.
    void submit(const rt::DrawList& list, SDL_Rect area, int scale);
    void clear();
    SDL_Texture* canvas(rt::Size size);
    SDL_Texture* textureOf(const std::shared_ptr<const rt::Bitmap>& sheet);

    SDL_Renderer* renderer_;
    std::map<std::weak_ptr<const rt::Bitmap>, Upload, std::owner_less<>> textures_;
    TextureHandle canvas_;
    rt::Size canvasSize_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace host
