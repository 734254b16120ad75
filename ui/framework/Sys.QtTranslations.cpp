/*
 * Gives Qt's own texts and its widget file dialog a European Portuguese form. Install sets the
 * default locale, stacks the translators and adds an application-wide event filter. When a file
 * dialog is shown for the first time, the filter gives its size and date columns a delegate that
 * takes its text from FileListText. Remove finds the installed objects by their common name among
 * the application's children, deletes them and restores the locale saved by Install.
 */
#include "Sys.QtTranslations.h"

#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTranslator>
#include <QTreeView>

#include <cstring>

namespace {

// Serves as the object name by which Remove finds what was installed, and as the dynamic property
// that marks a dialog already adapted.
const char* const kName = "QtTranslations";

// Qt's source texts and the European words for them: the standard buttons
// the Brazilian catalogue says its own way, and the file dialog's texts the
// European catalogue lacks, says in Brazilian or misspells.
struct TWord {
    const char* Context;
    const char* Source;
    const char* Text;
};
// Context and source must match Qt's text exactly, including the ampersand and %1, or the entry is
// never used.
constexpr TWord kEuropeanWords[] = {
    {"QPlatformTheme", "Save", "Guardar"},
    {"QPlatformTheme", "Save All", "Guardar tudo"},
    {"QFileDialog", "Look in:", "Procurar em:"},
    {"QFileDialog", "File &name:", "&Nome do ficheiro:"},
    {"QFileDialog", "Files of type:", "Ficheiros do tipo:"},
    {"QFileDialog", "&Save", "&Guardar"},
    {"QFileDialog", "&Choose", "Es&colher"},
    {"QFileDialog", "Save As", "Guardar como"},
    {"QFileDialog", "Sidebar", "Barra lateral"},
    {"QFileDialog", "&New Folder", "&Nova pasta"},
    {"QFileDialog", "Recent Places", "Locais recentes"},
    {"QFileDialog", "Remove", "Remover"},
    {"QFileDialog", "Are you sure you want to delete '%1'?", "Tem a certeza de que pretende apagar '%1'?"},
    {"QFileDialog", "Go back", "Recuar"},
    {"QFileDialog", "Go forward", "Avançar"},
    {"QFileDialog", "Go to the parent directory", "Ir para a pasta mãe"},
    {"QFileDialog", "Create a New Folder", "Criar uma nova pasta"},
    {"QFileDialog", "Change to list view mode", "Mudar para a vista abreviada"},
    {"QFileDialog", "Change to detail view mode", "Mudar para a vista detalhada"},
    {"QFileDialog", "File Folder", "Pasta de ficheiros"},
    {"QFileDialog", "Folder", "Pasta"},
    {"QFileDialog", "Alias", "Atalho"},
    {"QFileDialog", "Shortcut", "Atalho"},
    {"QAbstractFileIconProvider", "Folder", "Pasta"},
    {"QAbstractFileIconProvider", "File Folder", "Pasta de ficheiros"},
    {"QAbstractFileIconProvider", "%1 File", "Ficheiro %1"},
    {"QAbstractFileIconProvider", "File", "Ficheiro"},
    {"QAbstractFileIconProvider", "Drive", "Unidade"},
    {"QAbstractFileIconProvider", "Shortcut", "Atalho"},
    {"QAbstractFileIconProvider", "Alias", "Atalho"},
};

class TEuropeanWords : public QTranslator {
public:
    using QTranslator::QTranslator;
    // The base class reports itself empty until a catalogue is loaded, and installTranslator does
    // not accept an empty translator as installed.
    bool isEmpty() const override { return false; }
    QString translate(const char* aContext, const char* aSource, const char* aDisambiguation, int aN) const override {
        Q_UNUSED(aDisambiguation);
        Q_UNUSED(aN);
        if (!aContext || !aSource) return QString();
        for (const TWord& w : kEuropeanWords)
            if (std::strcmp(aContext, w.Context) == 0 && std::strcmp(aSource, w.Source) == 0) return QString::fromUtf8(w.Text);
        // A null string tells Qt to ask the next translator, so a text missing from the table
        // still comes from the catalogues.
        return QString();
    }
};

bool Load(QCoreApplication& aApp, const QString& aFile) {
    auto* translator = new QTranslator(&aApp);
    translator->setObjectName(QString::fromLatin1(kName));
    if (translator->load(aFile, QLibraryInfo::path(QLibraryInfo::TranslationsPath)) && QCoreApplication::installTranslator(translator))
        return true;
    // Deleted at once, so no unused translator stays behind among the application's children.
    delete translator;
    return false;
}

// The file model behind a cell of the dialog's list, through its proxies.
const QFileSystemModel* FileModelOf(QModelIndex& aIndex) {
    const QAbstractItemModel* model = aIndex.model();
    // Each pass maps the index along with the model. On return aIndex belongs to the model found,
    // as the caller needs when it asks that model for size and date.
    while (const auto* proxy = qobject_cast<const QAbstractProxyModel*>(model)) {
        aIndex = proxy->mapToSource(aIndex);
        model = proxy->sourceModel();
    }
    return qobject_cast<const QFileSystemModel*>(model);
}

// The file model's columns.
enum TFileColumn { fcName = 0, fcSize = 1, fcKind = 2, fcDate = 3 };
const QString& DateFormat() {
    static const QString format = QStringLiteral("dd-MM-yyyy HH:mm");
    return format;
}

class TFileListDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* aOption, const QModelIndex& aIndex) const override {
        // The base call fills in the text from the model, so the replacement has to come after it.
        QStyledItemDelegate::initStyleOption(aOption, aIndex);
        if (aIndex.column() == fcSize || aIndex.column() == fcDate) aOption->text = QtTranslations::FileListText(aIndex);
    }
};

// Each column at least as wide as its caption and, for the size and the
// date, as their Portuguese forms: Qt sizes them for "10/29/81 02:02PM".
void FitColumns(QTreeView* aView) {
    QHeaderView* header = aView->header();
    const QFontMetrics metrics(aView->font());
    // Room for the cell margins: with a focus margin of 2 the pad is 2 * 2 + 12 = 16.
    const int pad = aView->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, aView) * 2 + 12;
    for (int i = 0; i < header->count(); ++i) {
        int need = header->sectionSizeHint(i);
        if (i == fcSize) need = qMax(need, metrics.horizontalAdvance(QStringLiteral("1 023,9 KB")) + pad);
        if (i == fcDate) need = qMax(need, metrics.horizontalAdvance(QStringLiteral("00-00-0000 00:00")) + pad);
        // Columns only grow. With a caption hint of 60, a sample text of 82 and a pad of 16, a
        // section of 70 is widened to 98, while one of 120 is left alone.
        if (header->sectionSize(i) < need) header->resizeSection(i, need);
    }
}

// Qt's widget file dialog, as it shows: its list in the Portuguese forms.
class TFileDialogLook : public QObject {
public:
    explicit TFileDialogLook(QObject* aParent) : QObject(aParent) { setObjectName(QString::fromLatin1(kName)); }

protected:
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override {
        // The filter sits on the application and sees the events of all its objects, so the cheap
        // type test comes first. Each path returns false, which lets the event go on to its
        // receiver.
        if (aEvent->type() != QEvent::Show) return false;
        auto* dialog = qobject_cast<QFileDialog*>(aWatched);
        // A dialog shown again already has its delegate, and the mark prevents a second one.
        if (!dialog || dialog->property(kName).toBool()) return false;
        dialog->setProperty(kName, true);
        // Found by the object name Qt gives the detail view; a dialog without such a child is left
        // as it is.
        if (auto* tree = dialog->findChild<QTreeView*>(QStringLiteral("treeView"))) {
            // Owned by the tree, because setItemDelegateForColumn does not take ownership.
            auto* delegate = new TFileListDelegate(tree);
            tree->setItemDelegateForColumn(fcSize, delegate);
            tree->setItemDelegateForColumn(fcDate, delegate);
            FitColumns(tree);
        }
        return false;
    }
};

QLocale& LocaleBefore() {
    static QLocale before;
    return before;
}

}  // namespace

namespace QtTranslations {

bool Install(QCoreApplication& aApp) {
    // Has to be read before setDefault, after which QLocale() is the Portuguese one.
    LocaleBefore() = QLocale();
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal));
    // The last installed is asked first: the European words, then the
    // European catalogue, then the base one.
    const bool base = Load(aApp, QStringLiteral("qtbase_pt")) || Load(aApp, QStringLiteral("qtbase_pt_BR"));
    // Its absence does not affect the result, which reports the base catalogue alone.
    Load(aApp, QStringLiteral("qt_pt_PT"));
    // Without a base catalogue the other texts would stay in Qt's source language, and the table
    // would give a mix of the two.
    if (base) {
        auto* words = new TEuropeanWords(&aApp);
        words->setObjectName(QString::fromLatin1(kName));
        QCoreApplication::installTranslator(words);
    }
    // The filter and the locale are set even when the result is false, so Remove has something to
    // undo in that case too.
    aApp.installEventFilter(new TFileDialogLook(&aApp));
    return base;
}

void Remove(QCoreApplication& aApp) {
    // findChildren returns a list of its own, so deleting children inside the loop does not
    // disturb it.
    for (QTranslator* t : aApp.findChildren<QTranslator*>(QString::fromLatin1(kName), Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    // The translators are gone by now, which leaves the event filter under this name.
    for (QObject* o : aApp.findChildren<QObject*>(QString::fromLatin1(kName), Qt::FindDirectChildrenOnly)) delete o;
    QLocale::setDefault(LocaleBefore());
}

QString FileListText(const QModelIndex& aIndex) {
    const QString shown = aIndex.data(Qt::DisplayRole).toString();
    // A copy, because FileModelOf replaces the index with the one in the source model.
    QModelIndex source = aIndex;
    const QFileSystemModel* files = FileModelOf(source);
    // A cell not backed by a file model keeps the text its own model gives.
    if (!files || !source.isValid()) return shown;
    switch (source.column()) {
    // Folders keep the model's text; a file's size is formatted anew by the default locale that
    // Install set.
    case fcSize: return files->isDir(source) ? shown : QLocale().formattedDataSize(files->size(source));
    case fcDate: {
        const QDateTime modified = files->lastModified(source);
        // A file modified on 5 March 2024 at 14:07 reads 05-03-2024 14:07; without a valid time
        // the model's text stays.
        return modified.isValid() ? QLocale().toString(modified, DateFormat()) : shown;
    }
    default: return shown;
    }
}

}  // namespace QtTranslations
