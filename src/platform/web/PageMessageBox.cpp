/*
 * Queues messages on the page's Module object and draws the first one as a dialog, moving to the
 * next when OK is clicked.
 */
#include "platform/web/PageMessageBox.h"

#include <emscripten.h>

// clang-format off
EM_JS(void, salon_message_show, (const char* text, const char* title), {
    const queue = Module.salonMessages = Module.salonMessages || [];
    queue.push([UTF8ToString(title), UTF8ToString(text)]);
    console.log("salon: message: " + queue[queue.length - 1].join(": "));
    const next = function() {
        // The open dialog's element is the lock: while it exists, a new message only joins the
        // queue.
        if (!queue.length || document.getElementById("salon-message")) return;
        const [t, body] = queue[0];
        const box = document.createElement("div");
        box.id = "salon-message";
        box.setAttribute("role", "dialog");
        box.style.cssText = "position:fixed;left:50%;top:40%;transform:translate(-50%,-50%);" +
            "background:#fff;color:#222;padding:1em 1.5em;border-radius:.6em;" +
            "font:16px sans-serif;max-width:80vw;box-shadow:0 .3em 1em #0008;z-index:10";
        const head = document.createElement("b");
        // Set as text, so markup in a title or body is shown literally.
        head.textContent = t;
        const para = document.createElement("p");
        para.textContent = body;
        const ok = document.createElement("button");
        ok.textContent = "OK";
        // The shown message stays at the head of the queue until OK. The box must go before `next`
        // runs, or `next` would see it and return.
        ok.onclick = function() { box.remove(); queue.shift(); next(); };
        box.append(head, para, ok);
        document.body.append(box);
    };
    next();
});
// clang-format on

namespace engine::web {

void PageMessageBox::show(const std::string& text, const std::string& title) {
    salon_message_show(text.c_str(), title.c_str());
}

} // namespace engine::web
