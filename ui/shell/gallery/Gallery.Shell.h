#pragma once
// The shell's shots share one sign-in: the main window signed in through its
// login layer with the demo login (the password comes from the gallery's
// environment).

#include <QString>

class QWidget;
class TGalleryContext;

QString GalleryPassword();
QWidget* GallerySignedIn(TGalleryContext& c);
