// A window with each kind of Chinese text the translation checks must tell
// apart; "标题" in a comment is not a text.

#include <QCoreApplication>
#include <QObject>
#include <QString>

class Window : public QObject {
    Q_OBJECT

   public:
    QString caption() const { return tr("标题"); }
    QString joined() const {
        return tr(
            "第一行"
            "第二行");
    }
    QString counted(int n) const { return tr("共 %1 张相片").arg(n); }
    QString forgotten() const { return QStringLiteral("忘了翻译"); }
};

const char* const kMarked[] = {QT_TRANSLATE_NOOP("Window", "标记过的")};
const char* const kBare[] = {"没有标记"};
const QString kTooEarly = QCoreApplication::translate("Window", "太早了");

QString explicitContext() { return QCoreApplication::translate("Window", "有上下文"); }
QString plain() { return QStringLiteral("ASCII only"); }
