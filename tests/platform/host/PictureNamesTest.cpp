// Every picture (and movie) the code asks for by name is in the image library's manifest. The names are
// found in the sources themselves: every string literal (or ";"-separated part of one) that
// ends in a picture extension. Names the code composes at run time cannot be found that way;
// list them in kComposedNames.

#include "platform/host/CImageLibrary.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// The source folders of the editor (the tests ask for names of their own).
constexpr const char* kSourceFolders[] = {"platform", "memory",  "effects", "widgets",
                                          "windows",  "editors", "shell",   "plugin"};

// Names built at run time, for example from a number; add the names a composing caller can ask
// for.
const QStringList kComposedNames = {};

// The manifest itself holds every name as a literal.
bool skipped(const QString& path) { return path.endsWith(QLatin1String("/ImageManifestTable.cpp")); }

// The picture names in the string literals of one source text: whole literals and the
// ";"-separated parts of image lists, without their folder.
QSet<QString> namesInText(const QString& text)
{
    static const QRegularExpression literal(QStringLiteral(R"re("((?:[^"\\\n]|\\.)*)")re"));
    static const QRegularExpression picture(
        QStringLiteral(R"re(^[A-Za-z0-9_.+\-/ ]+\.(png|bmp|jpg|jpeg|gif|xpm|mng)$)re"),
        QRegularExpression::CaseInsensitiveOption);
    QSet<QString> names;
    for (auto match = literal.globalMatch(text); match.hasNext();) {
        for (const QString& part : match.next().captured(1).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString name = part.trimmed();
            if (picture.match(name).hasMatch())
                names.insert(name.section(QLatin1Char('/'), -1));
        }
    }
    return names;
}

QSet<QString> namesAskedForInSources()
{
    QSet<QString> names;
    for (const char* folder : kSourceFolders) {
        QDirIterator files(QStringLiteral(KR_SOURCE_DIR "/") + QLatin1String(folder),
                           {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            QFile file(path);
            if (skipped(path) || !file.open(QIODevice::ReadOnly))
                continue;
            names.unite(namesInText(QString::fromUtf8(file.readAll())));
        }
    }
    return names;
}

} // namespace

TEST(PictureNames, EveryNameTheCodeAsksForIsInTheManifest)
{
    QSet<QString> names = namesAskedForInSources();
    for (const QString& name : kComposedNames)
        names.insert(name);
    const CImageLibrary& library = CImageLibrary::builtIn();
    for (const QString& name : names)
        EXPECT_TRUE(library.contains(name)) << qPrintable(name) << " has no row in ImageManifestTable.cpp";
}

// The scan itself: names in lists and behind folders are found; formats, other files and
// bare extensions are not.
TEST(PictureNames, ScanFindsListedAndPrefixedNamesOnly)
{
    struct Case
    {
        const char* what;
        const char* source;
        QStringList names;
    };
    const Case cases[] = {
        {"one name", R"(setOffState(loadPixmap("CS_SoloOff.png"));)", {"CS_SoloOff.png"}},
        {"an image list",
         R"(setImageList("4761_CHpg_1-2.png;4760_CHpg_1-1.png;");)",
         {"4761_CHpg_1-2.png", "4760_CHpg_1-1.png"}},
        {"behind a folder", R"(loadPixmap("images/ReverbKnob.png"))", {"ReverbKnob.png"}},
        {"a movie list",
         R"(setImageFileNameList("tapeAnimOld.mng;tapeAnimNew.mng"))",
         {"tapeAnimOld.mng", "tapeAnimNew.mng"}},
        {"a format", R"(QString::asprintf("%03d.png", number))", {}},
        {"other files and a bare extension", R"(open("readme.txt"); filter(".png"); "a" "b.png")", {"b.png"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(namesInText(QString::fromLatin1(c.source)), QSet<QString>(c.names.begin(), c.names.end()));
    }
}
