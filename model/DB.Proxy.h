#pragma once
// The lazy members of an entity: links to one entity, lists of child entities
// and blobs. Each may arrive from the server as a descriptor that names the
// data without carrying it ({"$proxy": ...} or {"$lazyblob": ...}). The client
// has no loader, so reading such a member yields nothing (an empty link, an
// empty list, empty bytes); from then on the member counts as read and is
// written back as null instead of the descriptor. A member that is never read
// is written back as the same descriptor. The descriptor's key stays readable
// (the key readers) whether or not the member was read.
//
// None of these own what they point to (see DB.Object.h).

#include "DB.Object.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>
#include <memory>

// What a descriptor names: the linked key (the owner's key for a list), the
// class (without unit) and the member as the server gave them. Kind is the
// "$proxy" text ("single" or "list"); blobs leave it empty.
struct TProxyDescriptor {
    QString Kind;
    QVariant Key;
    QString ClassName;
    QString Member;

    bool operator==(const TProxyDescriptor&) const = default;
};

// Shared state of the three lazy kinds: the descriptor and whether it was read.
class TLazyState {
public:
    TLazyState() = default;
    TLazyState(const TLazyState&) = delete;
    TLazyState& operator=(const TLazyState&) = delete;

    // The descriptor as it arrived, kept after a read for the key readers;
    // null when the member arrived as data or was set on the client.
    const TProxyDescriptor* Descriptor() const { return FDescriptor.get(); }
    // A descriptor that was never read: the encoder writes it back.
    bool HasUnreadDescriptor() const { return FDescriptor && !FRead; }
    // Read a descriptor: the member now reads as nothing.
    bool WasDescriptorRead() const { return FDescriptor && FRead; }
    // The descriptor's key, or a null variant.
    QVariant DescriptorKey() const { return FDescriptor ? FDescriptor->Key : QVariant(); }

protected:
    void SetDescriptorState(TProxyDescriptor aDescriptor) {
        FDescriptor = std::make_unique<TProxyDescriptor>(std::move(aDescriptor));
        FRead = false;
    }
    void DropDescriptor() {
        FDescriptor.reset();
        FRead = false;
    }
    void MarkRead() const { FRead = true; }

private:
    std::unique_ptr<TProxyDescriptor> FDescriptor;
    mutable bool FRead = false;
};

// A link to one entity: empty, an object, or an unread descriptor.
class TDBLinkBase : public TLazyState {
public:
    enum class TState { Empty, Object, Descriptor };

    TState State() const {
        if (HasUnreadDescriptor()) return TState::Descriptor;
        return FObject ? TState::Object : TState::Empty;
    }

    // Reading the link: a descriptor reads as nothing and counts as read.
    TDBObject* Object() const {
        if (HasUnreadDescriptor()) MarkRead();
        return FObject;
    }
    // Setting the link on the client: it then holds that object (or nothing)
    // and no descriptor.
    void SetObject(TDBObject* aObject) {
        DropDescriptor();
        FObject = aObject;
    }
    // The object without reading the link (the encoder).
    TDBObject* Peek() const { return FObject; }
    // The decoder: the link arrived as a descriptor.
    void SetDescriptor(TProxyDescriptor aDescriptor) {
        FObject = nullptr;
        SetDescriptorState(std::move(aDescriptor));
    }

private:
    TDBObject* FObject = nullptr;
};

template <typename T>
class TDBLink : public TDBLinkBase {
public:
    T* Get() const { return static_cast<T*>(Object()); }
    void Set(T* aObject) { SetObject(aObject); }
};

// A list of child entities. The entity's constructor makes it empty and loaded.
class TDBListBase : public TLazyState {
public:
    // Items as stored, without reading the list (the encoder).
    const QList<TDBObject*>& RawItems() const { return FItems; }
    qsizetype Count() const { return FItems.size(); }
    bool IsEmpty() const { return FItems.isEmpty(); }

    // Reading the list: a descriptor reads as an empty list and counts as read.
    void MarkListRead() const {
        if (HasUnreadDescriptor()) MarkRead();
    }
    // A list whose descriptor was read and that nobody filled since: the
    // encoder writes null for it, as it would for a list that read as nothing.
    bool EncodesAsNull() const { return WasDescriptorRead() && FItems.isEmpty(); }

    // Changing the list makes it ordinary loaded data.
    void AddObject(TDBObject* aObject) {
        DropDescriptor();
        FItems.append(aObject);
    }
    void Clear() {
        DropDescriptor();
        FItems.clear();
    }
    bool RemoveObject(TDBObject* aObject) {
        DropDescriptor();
        return FItems.removeOne(aObject);
    }
    // The decoder: the list arrived as a descriptor (items dropped).
    void SetDescriptor(TProxyDescriptor aDescriptor) {
        FItems.clear();
        SetDescriptorState(std::move(aDescriptor));
    }

protected:
    QList<TDBObject*> FItems;
};

template <typename T>
class TDBList : public TDBListBase {
public:
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T*;
        using difference_type = qsizetype;
        using pointer = T* const*;
        using reference = T*;
        const_iterator() = default;
        explicit const_iterator(QList<TDBObject*>::const_iterator aIt) : FIt(aIt) {}
        T* operator*() const { return static_cast<T*>(*FIt); }
        const_iterator& operator++() {
            ++FIt;
            return *this;
        }
        const_iterator operator++(int) {
            auto old = *this;
            ++FIt;
            return old;
        }
        bool operator==(const const_iterator&) const = default;

    private:
        QList<TDBObject*>::const_iterator FIt;
    };

    T* At(qsizetype aIndex) const { return static_cast<T*>(FItems.at(aIndex)); }
    T* operator[](qsizetype aIndex) const { return At(aIndex); }
    void Add(T* aItem) { AddObject(aItem); }
    bool Remove(T* aItem) { return RemoveObject(aItem); }
    const_iterator begin() const { return const_iterator(FItems.cbegin()); }
    const_iterator end() const { return const_iterator(FItems.cend()); }
};

// A blob: bytes loaded on demand (memo blobs hold text).
class TDBBlob : public TLazyState {
public:
    // Reading the blob: a descriptor reads as empty bytes and counts as read.
    const QByteArray& Data() const {
        if (HasUnreadDescriptor()) MarkRead();
        return FData;
    }
    void SetData(const QByteArray& aData) {
        DropDescriptor();
        FData = aData;
    }
    // The bytes without reading the blob (the encoder).
    const QByteArray& RawData() const { return FData; }
    // The decoder: the blob arrived as a descriptor.
    void SetDescriptor(TProxyDescriptor aDescriptor) {
        FData.clear();
        SetDescriptorState(std::move(aDescriptor));
    }

private:
    QByteArray FData;
};

// Results of the key readers, from the descriptor key of a link.
namespace DBKey {
// The key, or a null variant when the link has no descriptor.
inline QVariant OrNull(const TDBLinkBase& aLink) { return aLink.DescriptorKey(); }
// The key, or the integer 0 when the link has no descriptor.
QVariant OrZero(const TDBLinkBase& aLink);
// The key as a 32-bit integer, 0 when the link has no descriptor.
qint32 Int32OrZero(const TDBLinkBase& aLink);
// The key as a 32-bit integer; EConvertError when the link has no descriptor
// key, ERangeError when the key does not fit in 32 bits.
qint32 Int32(const TDBLinkBase& aLink);
}  // namespace DBKey
