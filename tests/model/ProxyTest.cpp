// Links, lists and blobs: the three link states, the side effect of reading a
// descriptor on re-encoding, and the key readers' results.

#include "DB.Proxy.h"
#include "DB.Schema.h"
#include "Sys.Exceptions.h"

#include <gtest/gtest.h>

namespace {

TProxyDescriptor Single(const QVariant& aKey) {
    return TProxyDescriptor{QStringLiteral("single"), aKey, QStringLiteral("TClub"), QStringLiteral("FClubId")};
}

TEST(ProxyTest, LinkStatesAndTheReadSideEffect) {
    TClub club;
    TDBLink<TClub> link;
    EXPECT_EQ(link.State(), TDBLinkBase::TState::Empty);
    EXPECT_EQ(link.Get(), nullptr);

    link.Set(&club);
    EXPECT_EQ(link.State(), TDBLinkBase::TState::Object);
    EXPECT_EQ(link.Get(), &club);
    EXPECT_EQ(link.Descriptor(), nullptr);

    link.SetDescriptor(Single(5));
    EXPECT_EQ(link.State(), TDBLinkBase::TState::Descriptor);
    EXPECT_TRUE(link.HasUnreadDescriptor());
    EXPECT_EQ(link.Peek(), nullptr);
    // Peeking (what the encoder does) leaves the descriptor to be written back.
    EXPECT_EQ(link.State(), TDBLinkBase::TState::Descriptor);

    // Reading yields nothing and turns the link into an empty one for the
    // encoder, while the key stays readable.
    EXPECT_EQ(link.Get(), nullptr);
    EXPECT_EQ(link.State(), TDBLinkBase::TState::Empty);
    EXPECT_FALSE(link.HasUnreadDescriptor());
    EXPECT_EQ(link.DescriptorKey(), QVariant(5));
    ASSERT_NE(link.Descriptor(), nullptr);
    EXPECT_EQ(link.Descriptor()->ClassName, QStringLiteral("TClub"));

    // A link set on the client carries no descriptor key.
    link.Set(&club);
    EXPECT_TRUE(link.DescriptorKey().isNull());
    link.Set(nullptr);
    EXPECT_EQ(link.State(), TDBLinkBase::TState::Empty);
}

TEST(ProxyTest, ListDescriptorReadsAsEmptyAndEncodesAsNullUntilFilled) {
    TDBList<TIdent> list;
    EXPECT_FALSE(list.EncodesAsNull());
    list.SetDescriptor(TProxyDescriptor{QStringLiteral("list"), 7, QStringLiteral("TEntity"), QStringLiteral("FIdentList")});
    EXPECT_TRUE(list.HasUnreadDescriptor());
    EXPECT_FALSE(list.EncodesAsNull());  // unread: written back as the descriptor

    list.MarkListRead();
    EXPECT_FALSE(list.HasUnreadDescriptor());
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_TRUE(list.EncodesAsNull());
    EXPECT_EQ(list.DescriptorKey(), QVariant(7));

    // Filling the list makes it ordinary data again.
    TIdent card;
    list.Add(&card);
    EXPECT_FALSE(list.EncodesAsNull());
    EXPECT_EQ(list.Descriptor(), nullptr);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list[0], &card);
    int seen = 0;
    for (TIdent* item : list) {
        EXPECT_EQ(item, &card);
        ++seen;
    }
    EXPECT_EQ(seen, 1);
    EXPECT_TRUE(list.Remove(&card));
    EXPECT_FALSE(list.Remove(&card));
}

TEST(ProxyTest, BlobDescriptorReadsAsEmptyBytes) {
    TDBBlob blob;
    blob.SetData(QByteArray("abc"));
    EXPECT_EQ(blob.Data(), QByteArray("abc"));
    blob.SetDescriptor(TProxyDescriptor{QString(), 3, QStringLiteral("TPhoto"), QStringLiteral("FPhoto")});
    EXPECT_TRUE(blob.RawData().isEmpty());
    EXPECT_TRUE(blob.HasUnreadDescriptor());
    EXPECT_TRUE(blob.Data().isEmpty());
    EXPECT_FALSE(blob.HasUnreadDescriptor());
    EXPECT_TRUE(blob.WasDescriptorRead());
    blob.SetData(QByteArray("x"));
    EXPECT_EQ(blob.Descriptor(), nullptr);
}

// The four result rules of the key readers, over a link that has no
// descriptor (arrived as an object, as null or set on the client) and links
// that arrived as descriptors.
TEST(ProxyTest, KeyReaderResultRules) {
    TDBLinkBase none;
    TDBLinkBase five;
    five.SetDescriptor(Single(qint64(5)));
    TDBLinkBase big;
    big.SetDescriptor(Single(qint64(1) << 40));
    TDBLinkBase text;
    text.SetDescriptor(Single(QStringLiteral("abc")));

    EXPECT_TRUE(DBKey::OrNull(none).isNull());
    EXPECT_EQ(DBKey::OrNull(five).toLongLong(), 5);
    EXPECT_EQ(DBKey::OrZero(none), QVariant(0));
    EXPECT_EQ(DBKey::OrZero(five).toLongLong(), 5);
    EXPECT_EQ(DBKey::Int32OrZero(none), 0);
    EXPECT_EQ(DBKey::Int32OrZero(five), 5);
    EXPECT_EQ(DBKey::Int32(five), 5);
    EXPECT_THROW(DBKey::Int32(none), EConvertError);
    EXPECT_THROW(DBKey::Int32(text), EConvertError);
    // A key past 32 bits is refused, never cut to its low bits.
    EXPECT_THROW(DBKey::Int32(big), ERangeError);
    EXPECT_THROW(DBKey::Int32OrZero(big), ERangeError);

    // Reading the link does not lose the key.
    EXPECT_EQ(five.Object(), nullptr);
    EXPECT_EQ(DBKey::Int32(five), 5);
}

}  // namespace
