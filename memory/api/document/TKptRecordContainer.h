#pragma once
// The record container of the library layer (CKptDataEncoder, CKptDataDecoder) as the session
// document and the library files use it. A container read from outside counts as whole only
// when the reader handed out every data record its directories list and the last record ends
// where the bytes do: a file cut short or with a broken directory is refused, not half read.
//
// Stateless; any thread.

#include "memory/api/document/IRecordContainer.h"

class TKptRecordContainer final : public IRecordContainer
{
public:
    bool encode(uint8_t rootKind, const std::vector<TContainerRecord>& records, QByteArray& out) override;
    bool decode(const QByteArray& bytes, uint8_t& rootKind, std::vector<TContainerRecord>& out) override;

    static TKptRecordContainer& instance();
};
