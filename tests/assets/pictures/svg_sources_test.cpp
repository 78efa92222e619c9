// The pictures are regenerated from their SVG sources; a source that no longer parses breaks
// the regeneration long before anyone looks at the shipped bitmaps again.
#include <gtest/gtest.h>

#include <QFile>
#include <QXmlStreamReader>

#include <filesystem>

namespace {

TEST(PictureSources, EverySvgSourceIsWellFormedXmlWithAnSvgRoot) {
    int sources = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(ASSETS_DIR) / "src")) {
        if (entry.path().extension() != ".svg") continue;
        ++sources;
        QFile file(QString::fromStdString(entry.path().string()));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << entry.path();
        QXmlStreamReader xml(&file);
        bool rootSeen = false;
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement && !rootSeen) {
                rootSeen = true;
                EXPECT_EQ(xml.name(), QLatin1String("svg")) << entry.path();
            }
        }
        EXPECT_FALSE(xml.hasError()) << entry.path() << ": line " << xml.lineNumber() << ": "
                                     << xml.errorString().toStdString();
        EXPECT_TRUE(rootSeen) << entry.path();
    }
    EXPECT_GE(sources, 21) << "a source per shipped picture";
}

}  // namespace
