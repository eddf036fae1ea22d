/*
 * Two macros generate a reader class with one lazily made instance and register it under the
 * class's name plus "Reader". The loader is handed the address of getInstance, not an object, so
 * registering creates no reader by itself. From a reader, createNodeWithRecord makes the node and
 * copies the record's properties onto it.
 */
#pragma once
// The companion reader of a game class made from a layout. A layout names the class by
// "<Class>Reader"; the reader makes the node with the class's create() and applies the
// layout's node properties to it.
//
//   // header, next to the class:        QV_DECLARE_READER(BBQLayer)
//   // source, in the class's namespace:  QV_DEFINE_READER(BBQLayer)
//
// QV_DEFINE_READER registers the reader with the layout loader when the program loads.
#include "engine/Layout.h"

// The argument is pasted into new identifiers, so it has to be a bare class name without a
// namespace qualifier. The expansion ends with its own semicolon.
#define QV_DECLARE_READER(ClassName)                                                   \
    class ClassName##Reader : public ::eng::NodeReader {                               \
    public:                                                                            \
        static ::eng::NodeReader* getInstance();                                       \
        static void purge();                                                           \
        ::eng::Node* createNodeWithRecord(const ::eng::LayoutRecord& record) override; \
                                                                                       \
    private:                                                                           \
        static ClassName##Reader* instance;                                            \
    };

// Use it once per class, in a source file that sees the full class: create() must be callable and
// its result must convert to eng::Node*. For BBQLayer the registered name is "BBQLayerReader". The
// instance pointer starts as a constant null, so getInstance works even during the program's
// static initialisation. purge deletes the reader, which invalidates pointers obtained earlier,
// and the next getInstance makes a new one. When create() returns null, the property step is
// skipped and null is passed on. The bool exists so that its initialiser performs the
// registration.
#define QV_DEFINE_READER(ClassName)                                                         \
    ClassName##Reader* ClassName##Reader::instance = nullptr;                               \
    ::eng::NodeReader* ClassName##Reader::getInstance()                                     \
    {                                                                                       \
        if (instance == nullptr) {                                                          \
            instance = new ClassName##Reader();                                             \
        }                                                                                   \
        return instance;                                                                    \
    }                                                                                       \
    void ClassName##Reader::purge()                                                         \
    {                                                                                       \
        delete instance;                                                                    \
        instance = nullptr;                                                                 \
    }                                                                                       \
    ::eng::Node* ClassName##Reader::createNodeWithRecord(const ::eng::LayoutRecord& record) \
    {                                                                                       \
        ClassName* node = ClassName::create();                                              \
        if (node != nullptr) {                                                              \
            ::eng::NodeReader::applyNodeProperties(node, record);                           \
        }                                                                                   \
        return node;                                                                        \
    }                                                                                       \
    static const bool ClassName##ReaderRegistered =                                         \
        ::eng::registerLayoutReader(#ClassName "Reader", &ClassName##Reader::getInstance);
