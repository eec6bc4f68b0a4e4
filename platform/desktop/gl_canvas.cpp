/*
 * Creates a hidden one-pixel window and its context on the first MakeCurrent, draws into a
 * framebuffer with colour and depth renderbuffers rebuilt only when the size changes, and reads it
 * back top row first. A context that will not become current is replaced and its target forgotten;
 * a failed first creation disables the canvas for good.
 */
#include "platform/desktop/gl_canvas.h"

#include <SDL.h>
#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <utility>
#include <vector>

TGlCanvas::TGlCanvas(TGlContextFactory makeContext) : FMakeContext(std::move(makeContext)) {}

TGlCanvas::~TGlCanvas() {
  if (!FWindow) return;
  // GL names can be deleted only while their context is current; otherwise they are dropped with
  // it.
  if (FContext && FContext->MakeCurrent(FWindow)) DeleteTarget();
  TSdlGlContext::ReleaseCurrent();
  FContext.reset();
  SDL_DestroyWindow(FWindow);
}

bool TGlCanvas::MakeCurrent() {
  if (FUnavailable) return false;
  if (!FWindow) {
    TSdlGlContext::RequestAttributes();
    FWindow = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (FWindow) FContext = FMakeContext(FWindow);
    // A failed window also leaves FContext null, so creation is never tried again.
    FUnavailable = FContext == nullptr;
    if (FUnavailable) return false;
  }
  if (FContext && FContext->MakeCurrent(FWindow)) return true;
  // Lost: its target went with it, and the next call draws with a new one.
  FContext.reset();
  ForgetTarget();
  // This may give null; the next call then repeats the replacement.
  FContext = FMakeContext(FWindow);
  ++FRebuilds;
  return false;
}

void TGlCanvas::DeleteTarget() {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (FFramebuffer != 0) glDeleteFramebuffers(1, &FFramebuffer);
  if (FBuffers[0] != 0) glDeleteRenderbuffers(2, FBuffers);
  ForgetTarget();
}

void TGlCanvas::ForgetTarget() {
  FFramebuffer = 0;
  FBuffers[0] = FBuffers[1] = 0;
  FTargetWidth = FTargetHeight = 0;
}

bool TGlCanvas::BeginTarget(int width, int height) {
  if (width <= 0 || height <= 0 || !MakeCurrent()) return false;
  if (width != FTargetWidth || height != FTargetHeight) {
    DeleteTarget();
    glGenFramebuffers(1, &FFramebuffer);
    glGenRenderbuffers(2, FBuffers);
    glBindRenderbuffer(GL_RENDERBUFFER, FBuffers[0]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, FBuffers[1]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, FFramebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, FBuffers[0]);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, FBuffers[1]);
    // An incomplete framebuffer leaves the size at 0, so the next call builds again.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      DeleteTarget();
      return false;
    }
    FTargetWidth = width;
    FTargetHeight = height;
  }
  // For a reused target this is its only bind.
  glBindFramebuffer(GL_FRAMEBUFFER, FFramebuffer);
  glViewport(0, 0, width, height);
  glDisable(GL_SCISSOR_TEST);
  return true;
}

TImage TGlCanvas::ReadTarget() const {
  const int width = FTargetWidth;
  const int height = FTargetHeight;
  TImage image{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, width, height, GL_BGRA, GL_UNSIGNED_BYTE, image.Pixels.data());
  // GL counts rows from the bottom.
  const auto row = [&](int y) { return image.Pixels.begin() + static_cast<std::ptrdiff_t>(y) * width; };
  // Row y swaps with its mirror: for height 5, rows 0 and 4, then 1 and 3, swap and row 2 stays.
  for (int y = 0; y < height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(height - 1 - y));
  // Clearing the top byte drops alpha.
  for (std::uint32_t& pixel : image.Pixels) pixel &= 0x00FFFFFFu;
  return image;
}
