#pragma once
// What stands where a frame of another issue or area goes until its maker
// is installed: the framework's placeholder naming the frame, for the
// agenda's overlays and lists and for the searches the classes screens embed.
#include "Calendar.Overlays.h"
#include "Frame.h"
#include "Screen.Unbuilt.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>

namespace ClassesPlaceholder {

// Where `Vantor --unbuilt` lists the stand-in of aFrameClass.
inline TUnbuiltPlace Place(const QString& aFrameClass) {
    return TUnbuiltPlace{QStringLiteral("Agenda.") + aFrameClass, QStringLiteral("Agenda e aulas: ") + aFrameClass};
}

// Lays the placeholder of aFrameClass out in aPage; the layout is returned
// for what the page adds below.
inline QVBoxLayout* Fill(QWidget* aPage, const QString& aFrameClass) {
    auto* box = new QVBoxLayout(aPage);
    box->addWidget(TUnbuilt::MakePlaceholder(aPage, Place(aFrameClass)), 1);
    return box;
}

}  // namespace ClassesPlaceholder

// An agenda overlay or list not built yet; with aClose, its "Fechar" closes it.
class TCalendarPlaceholderFrame : public TfrFrame,
                                  public iCalendarEventEditor,
                                  public iCalendarTaskEditor,
                                  public iCalendarTaskSearch,
                                  public iCalendarListView {
public:
    TCalendarPlaceholderFrame(QWidget* aParent, const QString& aFrameClass, std::function<void()> aClose) : TfrFrame(aParent) {
        QVBoxLayout* box = ClassesPlaceholder::Fill(this, aFrameClass);
        if (!aClose) return;
        auto* close = new QPushButton(QStringLiteral("Fechar"), this);
        close->setObjectName(QStringLiteral("btnClose"));
        close->setCursor(Qt::PointingHandCursor);
        FClose = close;
        QObject::connect(close, &QPushButton::clicked, this, std::move(aClose));
        box->addWidget(close, 0, Qt::AlignHCenter);
    }
    TfrFrame* EditorFrame() override { return this; }
    bool EditorHasChanges() const override { return false; }
    QAbstractButton* EditorCloseButton() override { return FClose; }
    void StopEditorBusy() override {}
    void SetEntityRB(TDBObject*) override {}
    void ClearEntityRB(bool) override {}
    void RefreshEvent(TEventView*) override {}
    void RefreshTask(TTaskX*, bool, bool) override {}
    TfrFrame* SearchFrame() override { return this; }
    void RefreshDay(TDateTime, qint32, qint32, qint32) override {}
    TfrFrame* ListFrame() override { return this; }
    void LoadList() override {}

private:
    QAbstractButton* FClose = nullptr;
};
