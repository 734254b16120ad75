// Qt's own texts in Portuguese once the program installs them: the standard
// buttons (the European words where Qt's catalogue is Brazilian), the
// calendars' month and day names, the file dialog's texts, dates and
// columns; and all of it undone.

#include "FrameworkTestUtil.h"
#include "Sys.QtTranslations.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeView>

#include <memory>

#include <gtest/gtest.h>

namespace {

// Install and Remove act on the one application object that the test program's other tests share,
// so the checks run in an inner scope and the state is compared again after Remove.
TEST(QtTranslations, StandardButtonsAndCalendarsSpeakPortuguese) {
    // A default-constructed QLocale copies the default locale of that moment, so it has to be
    // taken before Install to be worth comparing after Remove.
    const QLocale before;
    ASSERT_TRUE(QtTranslations::Install(*qApp)) << "Qt's Portuguese translation is installed (qt6-translations-l10n)";
    {
        // Built after Install, so its button texts are looked up with the translators in place.
        QDialogButtonBox box(QDialogButtonBox::Cancel | QDialogButtonBox::Save | QDialogButtonBox::Open | QDialogButtonBox::Close);
        const struct {
            QDialogButtonBox::StandardButton Button;
            const char* Text;
        } buttons[] = {{QDialogButtonBox::Cancel, "Cancelar"},
                       {QDialogButtonBox::Save, "Guardar"},
                       {QDialogButtonBox::Open, "Abrir"},
                       {QDialogButtonBox::Close, "Fechar"}};
        for (const auto& b : buttons) EXPECT_EQ(box.button(b.Button)->text(), QString::fromUtf8(b.Text)) << b.Text;
        // Month numbers start at 1, and QLocale() reads the default locale, so this checks that
        // Install replaced it as well as the widgets' texts.
        EXPECT_EQ(QLocale().monthName(1), QStringLiteral("janeiro"));
        QCalendarWidget calendar;
        EXPECT_EQ(calendar.locale().language(), QLocale::Portuguese);
    }
    QtTranslations::Remove(*qApp);
    EXPECT_EQ(QLocale(), before);
    QDialogButtonBox box(QDialogButtonBox::Cancel);
    EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel")) << "the other tests keep Qt's own";
}

}  // namespace

namespace {

// Qt's widget file dialog on a folder of one file and one folder, shown
// until its list has loaded.
struct TShownFileDialog {
    // Declared before Dialog and therefore destroyed after it: the folder is deleted only once the
    // dialog showing it is gone.
    QTemporaryDir Dir;
    // Local time; the tests expect it back as "31-12-2025 14:02".
    QDateTime Modified{QDate(2025, 12, 31), QTime(14, 2)};
    std::unique_ptr<QFileDialog> Dialog;
    // Owned by Dialog, and null when the dialog has no such child, which the tests check before
    // using it.
    QTreeView* Tree = nullptr;
    // Plain indexes, not persistent ones: they hold only while the dialog's model keeps its rows,
    // so use them soon after construction.
    QModelIndex File, Folder;

    TShownFileDialog() {
        QDir(Dir.path()).mkdir(QStringLiteral("Contratos"));
        QFile f(Dir.filePath(QStringLiteral("arquivo.zip")));
        if (!f.open(QIODevice::WriteOnly)) ADD_FAILURE() << "temporary file";
        // 1536 bytes are 1.5 times 1024, which makes the size column's decimals and their comma
        // visible: "1,50 KiB".
        f.write(QByteArray(1536, 'x'));
        // Written out first: a later flush would date the file again.
        f.flush();
        f.setFileTime(Modified, QFileDevice::FileModificationTime);
        f.close();
        Dialog = std::make_unique<QFileDialog>(nullptr, QStringLiteral("Guardar arquivo"), Dir.path(), QStringLiteral("Ficheiro zip (*.zip)"));
        // A native dialog would have no child widgets for findChild to reach, so this is set
        // before the dialog is shown.
        Dialog->setOption(QFileDialog::DontUseNativeDialog);
        Dialog->setAcceptMode(QFileDialog::AcceptSave);
        Dialog->setViewMode(QFileDialog::Detail);
        Dialog->resize(760, 480);
        Dialog->show();
        Tree = Dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        // A constructor cannot use gtest's ASSERT macros, so it stops here and leaves the null
        // Tree to the test's own check.
        if (!Tree) return;
        // Searches the first column of the rows directly under the shown folder; an invalid index
        // means the name is not listed yet.
        const auto find = [this](const QString& aName) {
            const QModelIndex root = Tree->rootIndex();
            for (int r = 0; r < Tree->model()->rowCount(root); ++r)
                if (Tree->model()->index(r, 0, root).data().toString() == aName) return Tree->model()->index(r, 0, root);
            return QModelIndex();
        };
        // The file system model fills its rows in the background, so both names are looked up
        // afresh at each try. On a timeout an index may stay invalid.
        EXPECT_TRUE(FrameworkTest::WaitUntil([&] {
            File = find(QStringLiteral("arquivo.zip"));
            Folder = find(QStringLiteral("Contratos"));
            return File.isValid() && Folder.isValid();
        })) << "the dialog's list loads";
    }
};

TEST(QtTranslations, TheFileDialogSpeaksEuropeanPortugueseAndShowsItsColumnsWhole) {
    ASSERT_TRUE(QtTranslations::Install(*qApp));
    {
        TShownFileDialog d;
        ASSERT_NE(d.Tree, nullptr);
        ASSERT_TRUE(d.File.isValid());
        // Qt's European catalogue writes "FIcheiros"; its Brazilian one "Arquivos".
        const struct {
            const char* Label;
            const char* Text;
        } labels[] = {{"lookInLabel", "Procurar em:"}, {"fileNameLabel", "&Nome do ficheiro:"}, {"fileTypeLabel", "Ficheiros do tipo:"}};
        for (const auto& l : labels) {
            const QLabel* label = d.Dialog->findChild<QLabel*>(QString::fromLatin1(l.Label));
            ASSERT_NE(label, nullptr) << l.Label;
            EXPECT_EQ(label->text(), QString::fromUtf8(l.Text)) << l.Label;
        }
        // The list's dates and sizes in the Portuguese forms, not the C locale's "31 Dec 2025".
        const QModelIndex date = d.File.siblingAtColumn(3), size = d.File.siblingAtColumn(1);
        // The file system model's columns are 0 name, 1 size, 2 type and 3 date modified.
        EXPECT_EQ(QtTranslations::FileListText(date), QStringLiteral("31-12-2025 14:02"));
        EXPECT_EQ(QtTranslations::FileListText(size), QStringLiteral("1,50 KiB"));
        EXPECT_EQ(d.Folder.siblingAtColumn(2).data().toString(), QStringLiteral("Pasta"));
        // A view returns null for a column without its own delegate, so this shows that one was
        // set on column 3.
        EXPECT_NE(d.Tree->itemDelegateForColumn(3), nullptr) << "the list draws the Portuguese date";
        // Every caption whole, and room for a whole date.
        QHeaderView* header = d.Tree->header();
        for (int i = 0; i < header->count(); ++i)
            EXPECT_GE(header->sectionSize(i), header->sectionSizeHint(i)) << header->model()->headerData(i, Qt::Horizontal).toString().toStdString();
        // Measured in the tree's own font, for the text alone without cell margins.
        EXPECT_GE(header->sectionSize(3), d.Tree->fontMetrics().horizontalAdvance(QtTranslations::FileListText(date)));
    }
    QtTranslations::Remove(*qApp);
    // A new dialog, since the first was closed with its scope while the translations were still
    // installed.
    TShownFileDialog english;
    ASSERT_NE(english.Tree, nullptr);
    EXPECT_EQ(english.Dialog->findChild<QLabel*>(QStringLiteral("fileTypeLabel"))->text(), QStringLiteral("Files of type:"));
    EXPECT_EQ(english.Tree->itemDelegateForColumn(3), nullptr) << "removed with the translations";
}

}  // namespace
