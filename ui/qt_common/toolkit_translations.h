// The toolkit's own texts in the user's language.
#pragma once

class QCoreApplication;

namespace vantor::ui {

// Installs Qt's translations ("qtbase") for the system's user-interface
// language into `application`, so that the toolkit's standard texts (a text
// field's context menu, a message box's buttons) read in that language.
// The program's own texts are not translated. Does nothing for English, for
// which Qt's texts are written, nor where Qt has no translation for the
// language: then no file is read.
void InstallToolkitTranslations(QCoreApplication& application);

}  // namespace vantor::ui
