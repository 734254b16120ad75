/*
 * Pins the MD5 digests of texts, streams and files to fixed values, along with the salted sign-in
 * digest and the EnDeCrypt transform. The text digest serves as the yardstick: the salted and the
 * large stream results are compared with it. The salt is read through the TSysDeployment
 * singleton, so a test that points it at another file has to put the original name back.
 */
#include "SysEncryptation.h"

#include "Sys.Deployment.h"
#include "Sys.Exceptions.h"
#include "TestSupport.h"

#include <QBuffer>
#include <QFile>

#include <gtest/gtest.h>

namespace {

struct DigestCase {
    const char16_t* Text;
    const char* Expected;
};

TEST(SysEncryptation, TextDigestsAreUpperHexOfOneBytePerCodeUnit) {
    const DigestCase cases[] = {
        {u"", "D41D8CD98F00B204E9800998ECF8427E"},
        {u"abc", "900150983CD24FB0D6963F7D28E17F72"},
        {u"message digest", "F96B697D7CB7938D525A2F31AAF161D0"},
        // Code units from 128 up hash as "?": accented letters and both halves of a surrogate pair.
        {u"ç", "D1457B72C3FB323A2671125AEF3EAB5D"},
        {u"?", "D1457B72C3FB323A2671125AEF3EAB5D"},
        {u"Olá João", "8E43BAECF7AEA9572CF7DB39AC17E459"},
        {u"\U0001F600", "EA03FCB8C47822BCE772CF6C07D0EBBB"},
    };
    for (const DigestCase& c : cases) {
        const QString text = QString::fromUtf16(c.Text);
        EXPECT_EQ(TSysEncryptation::MD5(text), QString::fromLatin1(c.Expected)) << text.toStdString();
        EXPECT_EQ(TSysEncryptation::MD5_Bytes(text), QByteArray::fromHex(c.Expected)) << text.toStdString();
    }
}

TEST(SysEncryptation, SignInDigestAppendsTheDeploymentSalt) {
    const QString stored = TSysEncryptation::MD5("abc");
    // MD5 of the 64 bytes "900150983CD24FB0D6963F7D28E17F72" + the test salt.
    EXPECT_EQ(TSysEncryptation::MD5WithPassForEncrypt(stored), "A3D5E410C427C0337939A0EA94F39248");
    // The salt follows the 32 hex digits of the stored text, not the 16 raw digest bytes.
    EXPECT_EQ(TSysEncryptation::MD5WithPassForEncrypt(stored),
              TSysEncryptation::MD5(stored + TSysDeployment::GetInstance().PasswordSalt()));
}

TEST(SysEncryptation, SaltComesFromTheDeploymentFileAndIsRequired) {
    TSysDeployment& deployment = TSysDeployment::GetInstance();
    const QString original = deployment.FileName();
    const QString dir = TestSupport::MakeTempDir("salt");

    TestSupport::WriteFileBytes(dir + "/other.ini", "[Deployment]\nPasswordSalt=OtherSaltOtherSaltOtherSaltOthe\n");
    deployment.SetFileName(dir + "/other.ini");
    // Taken while other.ini is in force; it is compared only after the original file is back,
    // because the last check needs both salts.
    const QString withOther = TSysEncryptation::MD5WithPassForEncrypt("D");
    TestSupport::WriteFileBytes(dir + "/none.ini", "[Deployment]\nDefaultApiHost=x\n");
    // The section exists but the salt key does not: this must raise instead of hashing without a
    // salt.
    deployment.SetFileName(dir + "/none.ini");
    EXPECT_THROW(TSysEncryptation::MD5WithPassForEncrypt("D"), EConfigError);
    deployment.SetFileName(original);

    EXPECT_EQ(withOther, TSysEncryptation::MD5("DOtherSaltOtherSaltOtherSaltOthe"));
    EXPECT_NE(withOther, TSysEncryptation::MD5WithPassForEncrypt("D"));
}

TEST(SysEncryptation, StreamDigestStartsAtTheCurrentPosition) {
    QByteArray data("xxabc");
    QBuffer buffer(&data);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    // Skips "xx", so only "abc" is hashed and the known digest of "abc" must come out.
    buffer.seek(2);
    EXPECT_EQ(TSysEncryptation::MD5(static_cast<QIODevice&>(buffer)), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_TRUE(buffer.atEnd());

    // Larger than one read chunk.
    QByteArray big(200 * 1000, 'a');
    QBuffer bigBuffer(&big);
    ASSERT_TRUE(bigBuffer.open(QIODevice::ReadOnly));
    // Plain ASCII is one byte per code unit, so the text digest of the same 200,000 letters is a
    // valid reference.
    EXPECT_EQ(TSysEncryptation::MD5(static_cast<QIODevice&>(bigBuffer)), TSysEncryptation::MD5(QString(big)));

    // This buffer is not opened, and reading it must raise instead of giving the digest of no
    // bytes.
    QBuffer closed;
    EXPECT_THROW(TSysEncryptation::MD5(static_cast<QIODevice&>(closed)), EInOutError);
}

TEST(SysEncryptation, FileDigestAndMissingFile) {
    const QString dir = TestSupport::MakeTempDir("md5file");
    TestSupport::WriteFileBytes(dir + "/abc.txt", "abc");
    EXPECT_EQ(TSysEncryptation::MD5_File(dir + "/abc.txt"), "900150983CD24FB0D6963F7D28E17F72");
    TestSupport::WriteFileBytes(dir + "/empty.txt", "");
    // An empty file is valid input and gives the digest of zero bytes, unlike the missing file
    // below.
    EXPECT_EQ(TSysEncryptation::MD5_File(dir + "/empty.txt"), "D41D8CD98F00B204E9800998ECF8427E");

    const QString missing = dir + "/missing.txt";
    // Caught by hand because the message must also name the path.
    try {
        TSysEncryptation::MD5_File(missing);
        FAIL() << "no error for a missing file";
    } catch (const EInOutError& e) {
        EXPECT_TRUE(e.Message().contains(missing)) << e.what();
    }
}

TEST(SysEncryptation, EnDeCryptComplementsEveryCodeUnit) {
    // Each unit becomes 0xFFFF minus itself: "A" is 65, and 65535 - 65 = 65470. Applying it twice
    // therefore restores the text.
    EXPECT_EQ(TSysEncryptation::EnDeCrypt("A"), QString(QChar(char16_t(65470))));
    EXPECT_EQ(TSysEncryptation::EnDeCrypt(QString(QChar(char16_t(65470)))), "A");
    EXPECT_EQ(TSysEncryptation::EnDeCrypt(QString()), QString());
    EXPECT_EQ(TSysEncryptation::EnDeCrypt(QString(QChar(char16_t(0)))), QString(QChar(char16_t(0xFFFF))));

    const QString mixed = QString::fromUtf16(u"Senha ç€\U0001F600 1");
    const QString scrambled = TSysEncryptation::EnDeCrypt(mixed);
    ASSERT_EQ(scrambled.size(), mixed.size());
    for (qsizetype i = 0; i < mixed.size(); ++i)
        EXPECT_EQ(scrambled[i].unicode() + mixed[i].unicode(), 0xFFFF) << i;
    EXPECT_EQ(TSysEncryptation::EnDeCrypt(scrambled), mixed);
}

}  // namespace
