#pragma once
// The internal operator of the console's automix library (library kind 11): 16 automix memories
// (entry 0 is never used) kept compressed in the console's limited automix memory and numbered
// through an index table. The console stores its current automix itself: a store here only asks
// it to, and the stored memory shows once the console reports it and the memory API has fetched
// it. A recall makes a memory the current automix; neither records the target's state.
//
// Reached through the memory API's automix library; without it every operation answers 0, false
// or the empty title. GUI thread only.

#include "windows/library/CLibOperatorIntGen.h"

class CLibOperatorIntAmx : public CLibOperatorIntGen
{
    Q_OBJECT

public:
    explicit CLibOperatorIntAmx(ILibOperatorOwner* list, int kind = kLibraryAutomix);

    LibResult clear(LibEntry n, bool resetProtect) override;
    bool isProtected(LibEntry n) override;
    LibResult setProtect(LibEntry n, bool on) override;
    QString title(LibEntry n) override;
    LibResult setTitle(LibEntry n, const QString& title) override;
    bool hasData(LibEntry n) override;
    bool isReadOnly(LibEntry) override { return false; }
    LibResult entryValue(int& value, LibEntry n, int element, int parameter, int channel) override;
    LibResult recall(int target, LibEntry n, uint32_t flags) override;
    // Asks the console to store; inside a bracket nothing happens. Always 0.
    LibResult store(int target, LibEntry n) override;
    // The current automix in its stored form.
    LibResult readTargetData(int target, uint8_t* buffer, uint32_t length, uint32_t& written) override;
    LibResult writeTargetData(int target, const uint8_t* data, uint32_t length, uint32_t flags, bool notify) override;
    uint32_t dataSize(LibEntry n) override;
    // The size of the current automix, 0 without one.
    uint32_t maxDataSize() override;
    uint32_t indexTableSize() override;
    void getIndexTable(uint8_t* buffer) override;
    void setIndexTable(const uint8_t* table) override;
    LibResult swapEntries(CLibOperatorBasic* other, LibEntry src, LibEntry dst) override;
    LibResult moveEntries(LibEntry first, LibEntry dest, int count) override;
    LibEntry entryCount() override;

protected:
    bool available() const override { return automixLibrary() != nullptr; }
};
