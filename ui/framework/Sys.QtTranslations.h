#pragma once
// Qt's own texts in Portuguese: the standard buttons ("Cancelar"), the file,
// colour and message dialogs, and the calendars' month and day names. The
// program (and the gallery) install them once, after the application object
// is made.
//
// Qt's catalogues here are the Brazilian base one and an older European one
// that lacks many of the file dialog's texts (and writes "FIcheiros do
// tipo:"); the words a user of Portugal would read differently are said here
// the European way, asked before both. The file dialog's list (Qt's own
// widget dialog) shows its dates as "dd-MM-yyyy HH:mm" and its sizes with the
// decimal comma (Qt writes both in the system's C locale otherwise), and its
// columns are made wide enough for their captions.

#include <QString>

class QCoreApplication;
class QModelIndex;

namespace QtTranslations {

// Portuguese (Portugal) as the default locale and Qt's base translation
// ("qtbase_pt" from Qt's translations folder) on aApp; false when that
// translation is not installed (the texts stay English).
bool Install(QCoreApplication& aApp);
// Undoes Install (the translations and the file dialogs' look removed, the
// locale of before).
void Remove(QCoreApplication& aApp);

// The text the file dialog's list shows in a cell of its file model (or of a
// proxy over it): the size, the kind and the date in the Portuguese forms;
// any other cell as the model gives it.
QString FileListText(const QModelIndex& aIndex);

}  // namespace QtTranslations
