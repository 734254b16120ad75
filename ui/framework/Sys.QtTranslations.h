#pragma once
// Qt's own texts in Portuguese: the standard buttons ("Cancelar"), the file,
// colour and message dialogs, and the calendars' month and day names. The
// program (and the gallery) install them once, after the application object
// is made.

class QCoreApplication;

namespace QtTranslations {

// Portuguese (Portugal) as the default locale and Qt's base translation
// ("qtbase_pt" from Qt's translations folder) on aApp; false when that
// translation is not installed (the texts stay English).
bool Install(QCoreApplication& aApp);
// Undoes Install (the translations removed, the locale of before).
void Remove(QCoreApplication& aApp);

}  // namespace QtTranslations
