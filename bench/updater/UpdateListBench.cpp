// What reading a signed update list costs at the bounds the updater sets (8 MiB, 100,000 entries,
// 100,000 attributes, 16 on one element): the time of parseUpdateList, whose parser nothing can
// cut short once it runs, so it bounds how long a quit may wait; and the peak resident memory. The
// machine's SKU text is the last entry, so every entry is looked at.

#include "updater/ListCheck.h"

#include <benchmark/benchmark.h>
#include <tinyxml2.h>

#include <sys/resource.h>

#include <string>

namespace {

constexpr std::size_t kListBytes = updater::kMaxListBytes;

std::string wrap(const std::string& entries) {
    return "<?xml version=\"1.0\"?>\n<configuration>\n  <version>2.1.0</version>\n  <package sha256=\"" +
           std::string(64, 'a') + "\" size=\"7\"/>\n  <list>\n" + entries + "    <skuNum>S</skuNum>\n  </list>\n" +
           "</configuration>\n";
}

// As many entries as a list may hold, each as long as 64 MiB allows: `text` repeated as its text.
std::string entriesAtTheBound(const std::string& unit) {
    const std::size_t entries = updater::kMaxListEntries - 10;
    const std::size_t each = kListBytes / entries - 30;
    std::string text;
    while (text.size() + unit.size() <= each) text += unit;
    std::string all;
    all.reserve(kListBytes);
    for (std::size_t i = 0; i < entries; ++i) all += "    <skuNum>" + text + "</skuNum>\n";
    return wrap(all);
}

// As many attributes as a list may hold, 16 on an element, with values as long as 64 MiB allows.
std::string attributesAtTheBound() {
    const std::size_t perElement = updater::kMaxElementAttributes;
    const std::size_t elements = (updater::kMaxListAttributes - 2) / perElement;
    const std::size_t each = kListBytes / (elements * perElement) - 12;
    std::string all;
    all.reserve(kListBytes);
    for (std::size_t e = 0; e < elements; ++e) {
        all += "    <skuNum";
        for (std::size_t a = 0; a < perElement; ++a)
            all += " a" + std::to_string(a) + "=\"" + std::string(each, static_cast<char>('a' + a)) + "\"";
        all += ">X</skuNum>\n";
    }
    return wrap(all);
}

// 700,000 attributes on one element (what 8 MiB holds): refused once counted.
std::string attributesOnOneElement() {
    std::string attributes;
    for (int i = 0; i < 700000; ++i) attributes += " a" + std::to_string(i) + "=\"\"";
    return wrap("    <skuNum" + attributes + ">X</skuNum>\n");
}

void parse(benchmark::State& state, const std::string& xml, bool taken) {
    updater::UpdaterState updater;
    updater.chkUpSKU = "S";
    for (auto _ : state) {
        const bool found = updater::parseUpdateList(updater, xml);
        if (found != taken) state.SkipWithError("the list was not read as expected");
        benchmark::DoNotOptimize(found);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.counters["list_MB"] = static_cast<double>(xml.size()) / (1 << 20);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * xml.size()));
}

void BM_EntriesAtTheBoundPlainText(benchmark::State& state) { parse(state, entriesAtTheBound("20ABD-"), true); }
// The count alone (the part a quit stops): the list above with more entries at its end.
void BM_CountAloneOfThatList(benchmark::State& state) {
    std::string xml = entriesAtTheBound("20ABD-");
    for (int i = 0; i < 20; ++i) xml += "<a/>";
    parse(state, xml, false);
}
// The parser alone on it (the part nothing stops).
void BM_ParserAloneOnThatList(benchmark::State& state) {
    const std::string xml = entriesAtTheBound("20ABD-");
    for (auto _ : state) {
        tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
        benchmark::DoNotOptimize(document.Parse(xml.data(), xml.size()));
    }
}
void BM_EntriesAtTheBoundEntities(benchmark::State& state) { parse(state, entriesAtTheBound("&amp;&#x4e2d;"), true); }
void BM_AttributesAtTheBound(benchmark::State& state) { parse(state, attributesAtTheBound(), true); }
void BM_ManyAttributesOnOneElement(benchmark::State& state) { parse(state, attributesOnOneElement(), false); }

BENCHMARK(BM_EntriesAtTheBoundPlainText)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CountAloneOfThatList)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ParserAloneOnThatList)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_EntriesAtTheBoundEntities)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_AttributesAtTheBound)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ManyAttributesOnOneElement)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
