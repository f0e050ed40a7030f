#pragma once
// Qt's own dialogs (the save dialog, its overwrite prompt, the standard
// buttons) in the user's language: our texts are Japanese whatever the
// locale, but Qt's are English until its catalogue is loaded.

namespace twnalo {

// Installs Qt's base catalogue for the locale's languages (LC_ALL,
// LC_MESSAGES, LANG) from Qt's translations folder into the running
// application; true when one was found. Without one Qt's dialogs stay
// English, which is no error: a user of another language, or a system
// without Debian's qt6-translations-l10n, still has a working window.
bool InstallQtTranslations();

}  // namespace twnalo
