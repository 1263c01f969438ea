/*
 * Checks that BundleResources, rooted at a temporary folder, hands back file bytes unaltered
 * through the resource accessors and reads each file only once, so a file written or replaced
 * later is not seen. It also checks the default bundle's root and the size of its initial program.
 */
#include "controls/BundleResources.h"
#include "model/InitialProgram.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class BundleResourcesTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    void put(const QString& name, const QByteArray& bytes)
    {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QTemporaryDir dir;
    // The bundle is rooted at the temporary folder; dir is declared first, so its path exists when
    // the bundle is built.
    BundleResources bundle{dir.path()};
};

} // namespace

TEST_F(BundleResourcesTest, BytesComeBackUnchanged)
{
    // NUL, CR, LF and high bytes are included, so any text conversion or line-end translation
    // would change the length or the content.
    const QByteArray bytes("\x00\x0D\x0A\x7F\x80\xFF\r\n\xF0\x01\x2C", 11);
    put(QStringLiteral("vir2k.dat"), bytes);
    const QByteArray read = AllBanksResource::allBanksData(bundle);
    EXPECT_EQ(read.size(), 11);
    EXPECT_EQ(read, bytes);
}

TEST_F(BundleResourcesTest, MissingFileStaysEmptyAfterItIsPutInPlace)
{
    // The first, failed read is kept: a file put in place afterwards still reads as empty.
    EXPECT_TRUE(KnobFilmResource::knobFilmData(bundle).isEmpty());
    put(QStringLiteral("basicrez.dat"), "late");
    EXPECT_TRUE(KnobFilmResource::knobFilmData(bundle).isEmpty());
}

TEST_F(BundleResourcesTest, LoadedOnceLaterChangesAreNotSeen)
{
    put(QStringLiteral("BasicProgram_P2.p_2p"), "first");
    EXPECT_EQ(InitialProgramResource::initialProgram(bundle), QByteArray("first"));
    put(QStringLiteral("BasicProgram_P2.p_2p"), "second");
    EXPECT_EQ(InitialProgramResource::initialProgram(bundle), QByteArray("first"));

    // An empty file read once also stays empty after it is filled.
    put(QStringLiteral("empty.dat"), QByteArray());
    EXPECT_TRUE(bundle.text(QStringLiteral("empty.dat")).isEmpty());
    put(QStringLiteral("empty.dat"), "filled");
    EXPECT_TRUE(bundle.text(QStringLiteral("empty.dat")).isEmpty());
}

TEST(BundleResources, CrossPointerIsNone)
{
    EXPECT_FALSE(CrossPointer::crossPointer().has_value());
}

TEST(BundleResources, TheApplicationsBundleCarriesTheInitialProgram)
{
    // With no folder given, the bundle reads from Qt resources under ":/bundle/".
    BundleResources bundle;
    EXPECT_EQ(bundle.root(), QStringLiteral(":/bundle/"));
    EXPECT_EQ(InitialProgramResource::initialProgram(bundle).size(), 1024);
}
