/*
 * A tap's coroutine sounds and tints at once, waits out the flash, and only then steps the value
 * and its display, so the new value appears as the flash ends. The two letter buttons work on one
 * code, kept in the forward button. The digit button keeps its own number, and the colour button
 * keeps no value at all.
 */
#include "framework/puzzle_widgets.h"

#include "framework/value_steps.h"
#include "shell/audio.h"

namespace escape {

namespace {

constexpr double kFlashSeconds = 0.1;
// The letter and digit buttons flash light, the colour button dark; after the flash each
// button is see-through again, leaving only the value it shows.
constexpr Color kLightFlash{1, 1, 1, 0.2f};
constexpr Color kLightClear{1, 1, 1, 0};
constexpr Color kDarkFlash{0, 0, 0, 0.2f};
constexpr Color kDarkClear{0, 0, 0, 0};

void TintOwnSprite(const Component& widget, const Color& tint) {
  if (auto* sprite = widget.object().Find<Sprite>()) sprite->tint = tint;
}

}  // namespace

void Panel_alp_az::Fields(FieldVisitor& f) {
  f.Field("alp", alp);
  f.Field("alp_text", alp_text);
  f.Field("panel", panel);
}

Sequence Panel_alp_az::alp_az() {
  PlaySE(panel);
  TintOwnSprite(*this, kLightFlash);
  co_await Wait(kFlashSeconds);
  TintOwnSprite(*this, kLightClear);
  alp = NextLetter(alp);
  if (alp_text) alp_text->SetCharacter(alp);
}

void Panel_alp_za::Fields(FieldVisitor& f) {
  f.Field("Alp", Alp);
  f.Field("alp_text", alp_text);
  f.Field("panel", panel);
}

Sequence Panel_alp_za::alp_za() {
  PlaySE(panel);
  TintOwnSprite(*this, kLightFlash);
  co_await Wait(kFlashSeconds);
  TintOwnSprite(*this, kLightClear);
  // The code lives in the forward button, so without it there is nothing to step, though the press
  // has already sounded and flashed.
  if (!Alp) co_return;
  Alp->alp = PreviousLetter(Alp->alp);
  if (alp_text) alp_text->SetCharacter(Alp->alp);
}

void Panel_number::Fields(FieldVisitor& f) {
  f.Field("number", number);
  f.Field("number_panel", number_panel);
  f.Field("panel", panel);
}

Sequence Panel_number::numberpanel() {
  PlaySE(panel);
  TintOwnSprite(*this, kLightFlash);
  co_await Wait(kFlashSeconds);
  TintOwnSprite(*this, kLightClear);
  number = NextDigit(number);
  if (number_panel) number_panel->SetNumber(number);
}

void Panel_color::Fields(FieldVisitor& f) {
  f.Field("color_panel", color_panel);
  f.Field("panel", panel);
}

Sequence Panel_color::colorpanel() {
  PlaySE(panel);
  TintOwnSprite(*this, kDarkFlash);
  co_await Wait(kFlashSeconds);
  TintOwnSprite(*this, kDarkClear);
  // The panel's current tint is itself the place in the cycle: blue {0, 0, 1, 0.3} becomes yellow
  // {1, 1, 0, 0.3}.
  if (color_panel) color_panel->tint = NextPanelColor(color_panel->tint);
}

}  // namespace escape
