// The yardstick: the least that a program must do to show a picture of so many quads 60 times a
// second. Arguments: the window's width and height, and a file with "x y width height" for each
// quad. It runs until it is terminated.

#include <SDL.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Mesh {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

Mesh readQuads(const char* file) {
    Mesh mesh;
    std::ifstream in(file);
    for (SDL_FRect quad; in >> quad.x >> quad.y >> quad.w >> quad.h;) {
        const int first = static_cast<int>(mesh.vertices.size());
        for (const int corner : {0, 1, 3, 0, 3, 2}) mesh.indices.push_back(first + corner);
        for (const SDL_FPoint uv : {SDL_FPoint{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
            mesh.vertices.push_back(
                {{quad.x + uv.x * quad.w, quad.y + uv.y * quad.h}, {255, 255, 255, 255}, uv});
        }
    }
    return mesh;
}

SDL_Texture* makeSprite(SDL_Renderer* renderer) {
    constexpr int kSide = 48;
    const std::vector<Uint32> pixels(kSide * kSide, 0xFFFFFFFF);
    SDL_Texture* sprite = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                            SDL_TEXTUREACCESS_STATIC, kSide, kSide);
    SDL_UpdateTexture(sprite, nullptr, pixels.data(), kSide * sizeof(Uint32));
    SDL_SetTextureBlendMode(sprite, SDL_BLENDMODE_BLEND);
    return sprite;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4 || SDL_Init(SDL_INIT_VIDEO) != 0) return EXIT_FAILURE;
    const Mesh mesh = readQuads(argv[3]);
    SDL_Window* window =
        SDL_CreateWindow("Bare loop", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         std::stoi(argv[1]), std::stoi(argv[2]), 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) return EXIT_FAILURE;
    SDL_Texture* sprite = makeSprite(renderer);

    while (!SDL_QuitRequested()) {
        const auto next = std::chrono::steady_clock::now() + std::chrono::microseconds(16'667);
        SDL_RenderClear(renderer);
        SDL_RenderGeometry(renderer, sprite, mesh.vertices.data(),
                           static_cast<int>(mesh.vertices.size()), mesh.indices.data(),
                           static_cast<int>(mesh.indices.size()));
        SDL_RenderPresent(renderer);
        std::this_thread::sleep_until(next);
    }
    SDL_Quit();  // Frees the window and all that belongs to it.
}
