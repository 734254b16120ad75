#pragma once
// A duration of at most one day in three drop-down lists (hours, minutes,
// seconds) separated by ":". Embedded by the workout-set and assessment
// editors. A change the user makes is reported through the callback given
// to Init; what the program shows (Init, SetTime) is not.

#include <QWidget>

#include <functional>

class QComboBox;

class TFrameTimeEdit : public QWidget {
    Q_OBJECT
public:
    explicit TFrameTimeEdit(QWidget* aParent = nullptr);

    // Fills the lists ("00" to "23", "00" to "59") and keeps the callback
    // (may be empty).
    void Init(std::function<void()> aUpdateTime);
    // aSeconds modulo one day; ignored while the lists are being filled.
    void SetTime(quint32 aSeconds);
    // The three selections in seconds; a list without a selection counts 0.
    double GetSeconds() const;
    // The text colour of the lists that have a selection (a colour text).
    void SetColor(const QString& aColor);
    void Clear();
    bool IsLoading() const { return FIsLoading; }

    QComboBox* const cbHours;
    QComboBox* const cbMinutes;
    QComboBox* const cbSeconds;

private:
    void Changed();
    std::function<void()> FUpdateTime;
    bool FIsLoading = false;
};
