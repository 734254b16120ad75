#pragma once
// The lists the prospect list, its bulk changes and the import pick from:
// clubs of the company, salesmen, status reasons of one kind and the
// stages; each load runs on a worker of the lookup's runner. aAllText adds
// a first row without record ("Todos").

#include "Crm.Widgets.h"
#include "DB.SchemaEnum.h"

#include <QComboBox>

TCrmLookupRows ProspecClubRows(int aCompanyId, const QString& aAllText);
TCrmLookupRows ProspecSaleManRows(const QString& aAllText);
TCrmLookupRows ProspecStatusReasonRows(TMemberStatusReason aKind, const QString& aAllText);

// A list of the stages (ids as item data), with "Todos" (aAllId) first when
// aAllId is not 0.
void FillStageCombo(QComboBox* aCombo, int aAllId);

class QPushButton;
class QWidget;
// An entry of the lists' small action menus: a flat button with its text.
QPushButton* ProspecMenuEntry(const QString& aText, QWidget* aParent);
