/*
 * Sets up fixed-function OpenGL state and two cameras, and draws dice with a reflection: each die
 * is drawn flipped through the plane y = 0, a translucent floor is blended over that, and then the
 * die is drawn upright. DrawDiceScene puts a whole throw into one view. DrawRowDice and
 * DrawPreviewDice give each shown, unkept die its own scissored viewport, side by side. The view
 * and sprite code call SetDiceState and load a camera before any of these.
 */
#include "dice/dice_scene.h"

#include "dice/die_mesh.h"
#include "dice/gl_headers.h"

void SetDiceState() {
  glClearColor(0, 0, 0, 1);
  glEnable(GL_COLOR_MATERIAL);
  glEnable(GL_LINE_SMOOTH);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_LIGHTING);
}

void LoadMainCamera() {
  glLoadIdentity();
  // Later transforms apply to vertices first: the scene is tilted 42 degrees about X, then moved 5
  // down and 15 back, which sets it between the near plane at 7 and the far plane at 25.
  glFrustum(-8, 8, -4, 4, 7, 25);
  glTranslatef(0, 0, -15);
  glTranslatef(0, -5, 0);
  glRotatef(42, 1, 0, 0);
}

void LoadSpriteCamera() {
  glLoadIdentity();
  glFrustum(-1.5, 1.5, -1.4, 2.6, 11, 25);
  glTranslatef(0, 0, -15);
  glRotatef(65, 1, 0, 0);
}

namespace {

// Light, pose and mesh; the caller has pushed the matrix (and mirrored it, for a reflection).
void DrawLitDie(const TZarnik& die) {
  // The light is placed before the die's own moves, so it stands still in the scene.
  glLightfv(GL_LIGHT0, GL_POSITION, die.Look.LightPosition.data());
  // The light position is transformed by the modelview current when it is set, so it must be set
  // before the die's translate and rotates.
  glLightfv(GL_LIGHT0, GL_AMBIENT, die.Look.LightAmbient.data());
  glTranslatef(die.PosX, die.Height, die.PosZ);
  glRotatef(die.AngleX, 1, 0, 0);
  glRotatef(die.AngleY, 0, 1, 0);
  glRotatef(die.AngleZ, 0, 0, 1);
  // LIGHT0 is on only while this die's mesh is drawn.
  glEnable(GL_LIGHT0);
  DrawDieMesh(die);
  glDisable(GL_LIGHT0);
}

}  // namespace

void DrawDie(const TZarnik& die) {
  glPushMatrix();
  DrawLitDie(die);
  glPopMatrix();
}

void DrawMirroredDie(const TZarnik& die) {
  glPushMatrix();
  // Negating Y mirrors the die through the floor plane y = 0, which gives its reflection.
  glScalef(1, -1, 1);
  DrawLitDie(die);
  glPopMatrix();
}

void DrawFloor(const TZarnik& die) {
  glPushMatrix();
  glEnable(GL_BLEND);
  // The floor is blended with the alpha of FloorColor, so mirrored dice drawn earlier show through
  // it. The upright dice are drawn afterwards and pass the depth test above it.
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glColor4fv(die.Look.FloorColor.data());
  glBegin(GL_QUADS);
  glVertex3f(-20, 0, -20);
  glVertex3f(-20, 0, 20);
  glVertex3f(20, 0, 20);
  glVertex3f(20, 0, -20);
  glEnd();
  glDisable(GL_BLEND);
  glPopMatrix();
}

void DrawDieInViewport(const TZarnik& die) {
  DrawMirroredDie(die);
  DrawFloor(die);
  DrawDie(die);
}

void DrawDiceScene(std::span<const TZarnik> throwDice) {
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  for (const TZarnik& die : throwDice) DrawMirroredDie(die);
  // The floor takes the first die's look. With no dice there is no floor.
  if (!throwDice.empty()) DrawFloor(throwDice.front());
  for (const TZarnik& die : throwDice) DrawDie(die);
}

void DrawRowDice(std::span<const TZarnik> rowDice, int width, int height) {
  // glClear obeys the scissor box, so the scissor is switched off for the clear to reach the whole
  // target.
  glDisable(GL_SCISSOR_TEST);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_SCISSOR_TEST);
  int x = 0;
  for (const TZarnik& die : rowDice) {
    // Hidden or kept dice take no slot. If die 0 is kept, die 1 is drawn at x = 0.
    if (!die.Shown || die.Kept) continue;
    glViewport(x, 0, width, height);
    glScissor(x, 0, width, height);
    DrawDieInViewport(die);
    x += width;
  }
  glDisable(GL_SCISSOR_TEST);
}

void DrawPreviewDice(std::span<TZarnik> rowDice, int left, int bottom) {
  constexpr int kFirstPreviewDie = 2;
  glEnable(GL_SCISSOR_TEST);
  int x = left;
  // Preview starts at row die 2. Turn advances each drawn die for the next frame.
  for (std::size_t i = kFirstPreviewDie; i < rowDice.size(); ++i) {
    TZarnik& die = rowDice[i];
    if (!die.Shown || die.Kept) continue;
    glViewport(x, bottom, DieSpriteWidth, DieSpriteHeight);
    glScissor(x, bottom, DieSpriteWidth, DieSpriteHeight);
    DrawDieInViewport(die);
    die.Turn();
    x += DieSpriteWidth;
  }
  glDisable(GL_SCISSOR_TEST);
}
