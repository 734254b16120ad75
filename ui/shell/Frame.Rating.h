#pragma once
// The rating prompt: the star question ("Agora não" until stars are chosen,
// then "Enviar") and, for a low rating, the form that asks what to improve
// and sends it to support.

#include "Frame.h"

#include <functional>

class QLabel;
class QPlainTextEdit;
class QToolButton;
class TViewModelReasonRating;

// Five stars in halves; a click sets the value under the pointer.
class TStarBar : public QWidget {
    Q_OBJECT
public:
    explicit TStarBar(QWidget* aParent = nullptr);
    double Value() const { return FValue; }
    void SetValue(double aValue);
    void SetReadOnly(bool aValue) { FReadOnly = aValue; }
    bool IsReadOnly() const { return FReadOnly; }
    QSize sizeHint() const override { return {5 * 40, 40}; }

signals:
    void Changed(double aValue);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* aEvent) override;

private:
    double FValue = 0;
    bool FReadOnly = false;
};

class TFrameRating : public TfrFrame {
    Q_OBJECT
public:
    explicit TFrameRating(QWidget* aParent = nullptr);
    static bool ShouldRedirectToReview(int aValue) { return aValue == 4 || aValue == 5; }
    static bool ShouldShowReasonFrame(int aValue) { return aValue >= 1 && aValue <= 3; }
    // Whole stars, halves to the even one.
    static int RoundRating(double aValue);

    void fmxRatingChanged();
    void btnNotNowClick();
    int CurrentRating() const { return FCurrentRating; }

    std::function<void(int)> OnRatingSelected;
    std::function<void()> OnNotNow;

    TStarBar* fmxRating() const { return FStars; }
    QToolButton* btnNotNow() const { return FNotNow; }

private:
    int FCurrentRating = 0;
    TStarBar* FStars;
    QToolButton* FNotNow;
};

class TFrameReasonRating : public TfrFrame {
    Q_OBJECT
public:
    explicit TFrameReasonRating(QWidget* aParent = nullptr);
    void SetRatingValue(int aValue);
    int RatingValue() const { return FRatingValue; }
    void btnSendReasonClick();
    void SetControlsEnabled(bool aEnabled);

    std::function<void(const QString&, bool)> OnReasonSent;
    std::function<void()> OnCancel;

    QPlainTextEdit* mmReason() const { return FReason; }
    QToolButton* btnSendReason() const { return FSend; }
    QToolButton* btnCancelReason() const { return FCancel; }
    TStarBar* fmxRatingCopy() const { return FStars; }
    TViewModelReasonRating* ViewModel() const { return FViewModel; }

private:
    TViewModelReasonRating* FViewModel;
    int FRatingValue = 0;
    TStarBar* FStars;
    QPlainTextEdit* FReason;
    QToolButton* FCancel;
    QToolButton* FSend;
};
