/*
 * Walks the key table in order, turning each entry into zero or more lines on one LineSink; the
 * sink's ok() after the last key is the result.
 */
#include "config/settings_writer.h"

#include "config/settings_keys.h"
#include "config/settings_values.h"

namespace velmora {
namespace {

// The lines of one global key, by the key's kind.
void PutGlobal(GlobalWrite& w, const GlobalKey& k) {
    const ProgramSettings& s = w.settings;
    switch (k.kind) {
        case GlobalKind::Number:
            w.out.PutNumber(k.key, k.number.In(s));
            break;
        case GlobalKind::Text: {
            const std::string& text = k.text.In(s);
            // Without kWrittenWhenSet the line is always written, cut to k.capacity, even for an
            // empty value; with it only a non-empty value is written, and uncut.
            if (!(k.rules & kWrittenWhenSet)) {
                w.out.Put(k.key + Cut(text, k.capacity));
            } else if (!text.empty()) {
                w.out.Put(k.key + text);
            }
            break;
        }
        case GlobalKind::Flag:
            // An entry with value 0 writes its bare key when the flag is clear, a non-zero one
            // when it is set.
            if (k.flag.In(s) == (k.value != 0)) w.out.Put(k.key);
            break;
        case GlobalKind::Choice:
            if (k.number.In(s) == k.value) w.out.Put(k.key);
            break;
        case GlobalKind::Style:
            if (k.style.In(s) & k.value) w.out.Put(k.key);
            break;
        case GlobalKind::Hooked:
            k.write(w, k);
            break;
    }
}

}  // namespace

bool WriteGlobalSettings(SettingsContext& ctx, VBFile* fp) {
    HeadlessSettingsHost fallback;
    SettingsHost host = ctx.host;
    // A headless host stands in for a missing screen or frame, for this call only.
    if (!host.screen) host.screen = &fallback;
    if (!host.frame) host.frame = &fallback;
    LineSink out(ctx.files, fp);
    GlobalWrite w{ctx.settings, host, out};
    for (const GlobalKey& k : GlobalKeys()) PutGlobal(w, k);
    return out.ok();
}

}  // namespace velmora
