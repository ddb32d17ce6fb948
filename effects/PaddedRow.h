#pragma once
// Builds the fixed-width rows of the effect tables from the entries a row actually has, so
// that the table sources list only those.

#include <array>
#include <cstddef>
#include <initializer_list>

template <typename T, std::size_t N>
constexpr std::array<T, N> paddedRow(std::initializer_list<T> values, T padding)
{
    std::array<T, N> row{};
    row.fill(padding);
    std::size_t i = 0;
    for (T v : values)
        row[i++] = v; // more values than N fails the constant evaluation
    return row;
}
