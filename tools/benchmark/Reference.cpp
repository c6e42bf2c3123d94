// The yardstick: one background and 300 blended sprites, straight through GL. Prints the time of a frame, the time to
// the first frame and the peak memory.

#include <cstdint>
#include <cstdio>

#include <GLES3/gl3.h>
#include <SDL.h>

#include "Meter.h"

using namespace bench;

namespace {

// The compile status is not read here: a broken stage fails the link, glUseProgram then raises
// GL_INVALID_OPERATION, and the glGetError at the end of main makes the exit code 1.
void Attach(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
}

// On a little-endian machine the lowest byte of `pixel` is red: 0xFF5C1F0E is stored as 0E 1F 5C
// FF, so red 14, green 31, blue 92, alpha 255.
GLuint MakeTexture(int width, int height, std::uint32_t pixel) {
    const std::vector pixels(static_cast<std::size_t>(width) * height, pixel);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // Only level 0 is uploaded, and the default minifying filter wants mipmaps; without this line
    // the texture would be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    return texture;
}

void AddQuad(std::vector<float>& vertices, float x, float y, float width, float height) {
    for (const auto [u, v] : {std::pair(0.f, 0.f), {0, 1}, {1, 1}, {1, 1}, {1, 0}, {0, 0}}) {
        // Pixels become clip coordinates: at a Width of 1280, x = 0 gives -1, 640 gives 0 and 1280
        // gives 1.
        vertices.insert(vertices.end(), {(x + u * width) * 2 / Width - 1, (y + v * height) * 2 / Height - 1, u, v});
    }
}

}  // namespace

int main() {
    SDL_Init(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window = SDL_CreateWindow("Reference", 0, 0, Width, Height, SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window)) {
        std::fprintf(stderr, "No GL: %s\n", SDL_GetError());
        return 1;
    }
    // Vertical sync would hold the swap back and hide the real frame time.
    SDL_GL_SetSwapInterval(0);

    const GLuint program = glCreateProgram();
    Attach(program, GL_VERTEX_SHADER, R"(#version 300 es
        layout(location = 0) in vec4 vertex; out vec2 uv;
        void main() { gl_Position = vec4(vertex.xy, 0, 1); uv = vertex.zw; })");
    Attach(program, GL_FRAGMENT_SHADER, R"(#version 300 es
        precision highp float; uniform highp sampler2D image; in vec2 uv; out vec4 result;
        void main() { result = texture(image, uv); })");
    glLinkProgram(program);
    glUseProgram(program);
    glEnable(GL_BLEND);
    // Colours count as already multiplied by alpha: the sprite's red 112 at alpha 128 over 14
    // gives 112 + 14 * 127 / 255, about 119.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnableVertexAttribArray(0);
    const GLuint background = MakeTexture(Width, Height, 0xFF5C1F0E);
    const GLuint sprite = MakeTexture(SpriteSize, SpriteSize, 0x80205070);

    auto frame = [&, number = 0]() mutable {
        std::vector<float> vertices;
        AddQuad(vertices, 0, 0, Width, Height);
        for (int index = 0; index < SpriteCount; ++index) {
            AddQuad(vertices, SpriteX(index, number), SpriteY(index, number), SpriteSize, SpriteSize);
        }
        ++number;
        SDL_PumpEvents();
        glClear(GL_COLOR_BUFFER_BIT);
        // No buffer is bound, so GL reads straight from `vertices`, which must stay alive and
        // unmoved until both draws are issued.
        glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, vertices.data());
        glBindTexture(GL_TEXTURE_2D, background);
        glDrawArrays(GL_TRIANGLES, 0, 6);
        glBindTexture(GL_TEXTURE_2D, sprite);
        glDrawArrays(GL_TRIANGLES, 6, 6 * SpriteCount);
        SDL_GL_SwapWindow(window);
        // Waits until the GPU is done, so that the time of a frame includes its drawing.
        glFinish();
    };
    frame();
    const double firstFrame = Now();
    const double frameTime = TimeFrames(frame);
    // GetReference reads the three figures in this order.
    std::printf("%f %f %f\n", frameTime, firstFrame, PeakMegabytes());
    return glGetError() == GL_NO_ERROR ? 0 : 1;
}
