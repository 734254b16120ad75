#pragma once
// Thumbnails and centred square crops of photos (persons, exercises, documents).
// Every image returned belongs to the caller.

#include <QImage>

class TImageResize {
public:
    // A thumbnail of half the source's width and height (each rounded half up).
    static QImage CreateThumbnail(const QImage& Src);
    // Target = exactly MaxWidth x MaxHeight, the whole source scaled to fit with
    // its proportions kept and centred on a transparent background.
    static void CreateThumbnail(const QImage& Src, QImage& Target, int MaxWidth, int MaxHeight);
    // Target = the centred square of the source, shrunk to Size x Size when Size
    // is smaller than that square, otherwise at the square's own size.
    static void CreateSquareThumbnail(const QImage& Src, QImage& Target, int Size);
    // Target = the largest centred square of the source.
    static void CutFromCenter(const QImage& Source, QImage& Target);
};
