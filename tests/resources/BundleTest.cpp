/*
 * Checks that the 1024-byte initial-program file reachable through QFile at
 * InitialProgram::Resource holds exactly what makeBasicProgram builds.
 */
#include "model/EditSession.h"
#include "model/InitialProgram.h"

#include <QFile>
#include <gtest/gtest.h>

TEST(Bundle, CarriesTheGeneratedInitialProgram)
{
    QFile file(QString::fromLatin1(InitialProgram::Resource));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "the initial program must be in the bundle";
    const QByteArray bytes = file.readAll();
    EXPECT_EQ(bytes.size(), 1024);
    EXPECT_EQ(bytes, InitialProgram::makeBasicProgram());
}
