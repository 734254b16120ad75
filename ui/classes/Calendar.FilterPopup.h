#pragma once
// The agenda drawer's choice lists: a list dropped under a filter button,
// a click picks and closes it. Shared by the appointment and task tabs.
#include "Ui.AnchoredPopup.h"
#include "ViewModel.SmallSearch.h"

#include <QFrame>
#include <QListWidget>
#include <QVBoxLayout>
#include <functional>
#include <utility>

namespace CalendarFilterPopup {

using TRows = QList<std::pair<qint64, QString>>;

inline QFrame* Open(QWidget* aHost, QWidget* aAnchor, const QString& aName, const TRows& aRows,
                    std::function<void(qint64, const QString&)> aPicked) {
    // The framework's popup: inside the window, closed by Escape or a press
    // outside it; once closed it is gone.
    auto* popup = new TAnchoredPopup(aHost);
    popup->setObjectName(aName);
    auto* box = new QVBoxLayout(popup->Body());
    box->setContentsMargins(1, 1, 1, 1);
    auto* list = new QListWidget(popup->Body());
    list->setObjectName(QStringLiteral("lstChoices"));
    for (const auto& [id, text] : aRows) {
        auto* item = new QListWidgetItem(text, list);
        item->setData(Qt::UserRole, id);
    }
    box->addWidget(list);
    QObject::connect(popup, &TAnchoredPopup::Closed, popup, &QObject::deleteLater);
    QObject::connect(list, &QListWidget::itemClicked, popup, [popup, aPicked](QListWidgetItem* aItem) {
        const qint64 id = aItem->data(Qt::UserRole).toLongLong();
        const QString text = aItem->text();
        popup->Close();
        aPicked(id, text);
    });
    popup->Open(aAnchor, QSize(qMax(200, aAnchor->width()), qMin(260, 8 + int(aRows.size()) * 28)), TAnchoredPopup::TPlacement::Below);
    return popup;
}

// The values of an enumeration lookup ("TTaskXStatus", ...), in its order.
inline TRows EnumRows(const QString& aName) {
    TRows rows;
    for (const auto& e : TViewModelSmallSearch::GetAllEnumTable(aName)) rows << std::pair<qint64, QString>{e->Id(), e->Description()};
    return rows;
}

}  // namespace CalendarFilterPopup
