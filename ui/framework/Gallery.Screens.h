#pragma once
// What the areas' gallery shots share: the demo seed's day as the client's
// clock, the session's club, and a screen made as the program's factory
// makes it, at the shot's size.

#include "Screen.Factory.h"

#include <QString>

class QWidget;
class TGalleryContext;

namespace GalleryScreens {

// 10:15 of Monday 5 January 2026 (the seed's day) as the client's clock;
// TDateTime::SetClock({}) gives the real one back.
void SeedClock();
// The first club (and its company) as the session's, when none is set.
void UseFirstClub();
// aScreen as the factory makes it for aHost and aArgs, resized to the shot;
// a screen not registered fails the shot (nullptr).
QWidget* Make(TGalleryContext& aContext, const QString& aScreen, const TScreenHost& aHost, const TScreenArgs& aArgs);
// The shot's screen on the seed's day: signed in, the seed's clock (the real
// one comes back when the screen goes), the first club, then made as Make
// makes it. nullptr fails the shot.
QWidget* MakeOnSeedDay(TGalleryContext& aContext, const QString& aScreen, const TScreenHost& aHost = TScreenHost(),
                       const TScreenArgs& aArgs = TScreenArgs());

}  // namespace GalleryScreens
