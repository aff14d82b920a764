/*
 * Supplies the sprites for missions, rewards and challenge letters. Mission and Rewards pick icons
 * that other classes provide, whereas Tile draws its own picture and keeps it.
 */
#include "game/content/screens/OfferIcons.h"

#include "game/content/screens/IconSprites.h"
#include "game/content/screens/ItemIcons.h"
#include "game/content/screens/ShapeCanvas.h"
#include "game/state/GameTypes.h"

SpriteRef OfferIcons::Mission(int kind) {
  // The number is cast without a check, which is harmless because an unmatched value such as 99
  // falls to the default badge. The multiplier's picture comes from ItemIcons, the others from
  // IconSprites.
  switch (static_cast<TypeItems>(kind)) {
    case TypeItems::coin: return IconSprites::Get(Icon::Coin);
    case TypeItems::key: return IconSprites::Get(Icon::Key);
    case TypeItems::sneaker: return IconSprites::Get(Icon::Sneakers);
    case TypeItems::magnet: return IconSprites::Get(Icon::Magnet);
    case TypeItems::jetpack: return IconSprites::Get(Icon::Jetpack);
    case TypeItems::trampoline: return IconSprites::Get(Icon::Trampoline);
    case TypeItems::xpoint: return ItemIcons::Icon(ItemIcons::multiplier);
    case TypeItems::hoverboard: return IconSprites::Get(Icon::Hoverboard);
    case TypeItems::scoreBooster: return IconSprites::Get(Icon::ScoreBooster);
    case TypeItems::headStart: return IconSprites::Get(Icon::HeadStart);
    case TypeItems::mysteryBox: return IconSprites::Get(Icon::MysteryBox);
    case TypeItems::hoverbike: return IconSprites::Get(Icon::Hoverbike);
    case TypeItems::balloon: return IconSprites::Get(Icon::Balloon);
    default: return IconSprites::Get(Icon::Missions);
  }
}

std::vector<SpriteRef> OfferIcons::Rewards() {
  // A new vector on each call, in the same order as the prize rows of the mystery box.
  return {IconSprites::Get(Icon::Coin), IconSprites::Get(Icon::Key), IconSprites::Get(Icon::Hoverboard),
          IconSprites::Get(Icon::HeadStart), IconSprites::Get(Icon::ScoreBooster)};
}

SpriteRef OfferIcons::Tile() {
  // Drawn on the first call and shared by later ones, since a local static is initialised once.
  static const SpriteRef tile = [] {
    ShapeCanvas canvas(96, 96);
    canvas.SetRim(0.07f, engine::Color::rgb255(22, 26, 48));
    canvas.FillGradient(ShapeCanvas::Box({0, 0}, {0.84f, 0.84f}, 0.26f), engine::Color::rgb255(255, 255, 255),
                        engine::Color::rgb255(196, 204, 222));
    // A half-transparent white strip, drawn after the gradient because it has to lie on top of it.
    canvas.Fill(ShapeCanvas::Box({0, 0.58f}, {0.6f, 0.1f}, 0.1f), engine::Color{1, 1, 1, 0.5f});
    return canvas.ToSprite();
  }();
  return tile;
}
