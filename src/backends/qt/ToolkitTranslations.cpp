#include "ToolkitTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace ui::qt {
namespace {

// Qt 6 takes the standard buttons' texts ("Save", "Cancel", "Yes") from the context
// QPlatformTheme; the Slovak catalogue still holds them under QDialogButtonBox, their
// context in Qt 5, so they are looked up there when the new context has none.
class SlovakTranslator final : public QTranslator {
 public:
  using QTranslator::QTranslator;

  QString translate(const char* context, const char* source, const char* disambiguation, int n) const override {
    QString text = QTranslator::translate(context, source, disambiguation, n);
    if (text.isEmpty() && qstrcmp(context, "QPlatformTheme") == 0)
      text = QTranslator::translate("QDialogButtonBox", source, disambiguation, n);
    return text;
  }
};

}  // namespace

bool InstallToolkitTranslations() {
  auto* translator = new SlovakTranslator(QCoreApplication::instance());
  if (!translator->load("qtbase_sk", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

}  // namespace ui::qt
