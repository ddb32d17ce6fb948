// Build-time tool: turns the editor's user guide (Markdown) into the help document the
// editor's Help > Manual opens (a PDF beside the plug-in module).
//
//     kr_make_help_document <guide.md> <document.pdf>

#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>
#include <QTextStream>

int main(int argc, char** argv)
{
    // Fonts need a platform, and a build machine has no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    QTextStream err(stderr);
    if (arguments.size() != 3) {
        err << "usage: kr_make_help_document <guide.md> <document.pdf>\n";
        return 2;
    }
    QFile guide(arguments[1]);
    if (!guide.open(QIODevice::ReadOnly | QIODevice::Text)) {
        err << "cannot read " << arguments[1] << ": " << guide.errorString() << '\n';
        return 1;
    }
    const QString text = QString::fromUtf8(guide.readAll());

    QTextDocument document;
    document.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    document.setMarkdown(text);
    // The first heading names the document in the viewer's title bar.
    const QString title = text.section(QLatin1Char('\n'), 0, 0).remove(QLatin1Char('#')).trimmed();

    // Written whole or not at all: a build stopped halfway leaves no broken document behind.
    QSaveFile out(arguments[2]);
    if (!out.open(QIODevice::WriteOnly)) {
        err << "cannot write " << arguments[2] << ": " << out.errorString() << '\n';
        return 1;
    }
    {
        QPdfWriter writer(&out);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("KR7310 Editor"));
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter);
        document.print(&writer);
    }
    if (!out.commit()) {
        err << "cannot write " << arguments[2] << ": " << out.errorString() << '\n';
        return 1;
    }
    return 0;
}
