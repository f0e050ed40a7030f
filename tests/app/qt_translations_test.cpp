// Qt's own dialogs in the user's language: the save dialog and its
// overwrite prompt are Qt's, not ours, and stay English unless Qt's
// catalogue is loaded for the locale.

#include "app/qt_translations.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QPushButton>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>

namespace twnalo {
namespace {

// Each test installs into the one application of the test program: take
// out whatever it installed, and the default locale it set.
class QtTranslationsTest : public testing::Test {
protected:
    void TearDown() override
    {
        for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        QLocale::setDefault(QLocale::system());
    }

    static bool HasJapaneseCatalogue()
    {
        return QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath)).exists(QStringLiteral("qtbase_ja.qm"));
    }
};

// The texts a user met in English under ja_JP, as Qt's sources spell them.
QString FileDialog(const char* text) { return QCoreApplication::translate("QFileDialog", text); }

TEST_F(QtTranslationsTest, JapaneseLocaleGetsQtsJapaneseTexts)
{
    // The test main sets LC_ALL=ja_JP.UTF-8, which QLocale::system() reads.
    ASSERT_EQ(QLocale::system().language(), QLocale::Japanese);
    if (!HasJapaneseCatalogue()) {
        GTEST_SKIP() << "no qtbase_ja.qm in " << QLibraryInfo::path(QLibraryInfo::TranslationsPath).toStdString()
                     << " (Debian's qt6-translations-l10n, which scripts/setup.sh installs)";
    }
    const char* const texts[] = {"Look in:", "File &name:", "&Save",
                                 "%1 already exists.\nDo you want to replace it?"};
    for (const char* text : texts) {
        EXPECT_EQ(FileDialog(text), QString::fromUtf8(text)) << "before: " << text;
    }
    ASSERT_TRUE(InstallQtTranslations());
    for (const char* text : texts) {
        const QString translated = FileDialog(text);
        EXPECT_NE(translated, QString::fromUtf8(text)) << text;
        // Japanese: at least one kana or kanji.
        EXPECT_TRUE(std::any_of(translated.cbegin(), translated.cend(),
                                [](QChar c) { return c.unicode() >= 0x3040 && c.unicode() <= 0x9FFF; }))
            << text << " -> " << translated.toStdString();
    }
    // What the user sees: the dialog's own widgets, as the window's save
    // opens it (Qt's dialog on the offscreen platform, no desktop's).
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QStringList labels;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        labels << label->text();
    }
    EXPECT_TRUE(labels.contains(FileDialog("Look in:"))) << labels.join(u'|').toStdString();
    const QDialogButtonBox* buttons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(),
              QCoreApplication::translate("QPlatformTheme", "Cancel"));
    EXPECT_NE(buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel"));
}

TEST_F(QtTranslationsTest, AnotherLanguageWithoutACatalogueLeavesQtEnglish)
{
    // Qt ships no catalogue for the C locale: the dialogs stay as Qt wrote
    // them, and the window starts all the same.
    QLocale::setDefault(QLocale::c());
    EXPECT_FALSE(InstallQtTranslations());
    EXPECT_EQ(FileDialog("Look in:"), QStringLiteral("Look in:"));
    EXPECT_TRUE(QCoreApplication::instance()->findChildren<QTranslator*>().isEmpty());
}

}  // namespace
}  // namespace twnalo
