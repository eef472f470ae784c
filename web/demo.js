// A recording made on the desktop (`wuselix --record FILE`), dropped on the page: the program
// checks it; a usable one is kept for this tab and the page reloads to replay it, on the
// replay's own highscore list. The page says how the replay ended.
const KEPT = 'Wuselix/replay';
const DEMO = 10;

export class Demo {
    constructor(send) {
        this.send = send;
        this.dropped = null;
        this.printed = [];  // what the replay wrote, its failed checks among it
        this.kept = null;   // { name, text } to replay now
        try {
            this.kept = JSON.parse(sessionStorage.getItem(KEPT) ?? 'null');
            sessionStorage.removeItem(KEPT);
        } catch { /* a browser without sessionStorage replays nothing */ }
        this.replaying = this.kept !== null;
        window.addEventListener('dragover', (e) => e.preventDefault());
        window.addEventListener('drop', (e) => {
            e.preventDefault();  // the browser would open the file instead of the game
            const file = e.dataTransfer?.files[0];
            if (file && !this.replaying) file.text().then((text) => this.hand(file.name, text));
        });
    }

    // The program starts: a recording kept across the reload is replayed now.
    start() {
        if (!this.kept) return;
        const told = document.getElementById('replay');
        told.textContent = `Wiedergabe der Aufnahme „${this.kept.name}“ – Esc bricht sie ab.`;
        told.hidden = false;
    }

    coverText() { return this.kept ? `Klicken, um die Aufnahme „${this.kept.name}“ abzuspielen` : null; }

    // The program takes the file when it has started: one dropped on the cover waits.
    hand(name, text) {
        this.dropped = { name, text };
        this.send(DEMO, 0, 0, 0);
    }

    // The program found the dropped file usable; false when the tab cannot keep it (a full or
    // disabled storage), which the program tells.
    replay() {
        try {
            sessionStorage.setItem(KEPT, JSON.stringify(this.dropped));
        } catch {
            return false;
        }
        location.reload();
        return true;
    }

    print(line) {
        if (this.replaying) this.printed.push(line);
    }

    // How the replay ended: 0 every check of the recording held, 3 the player stopped it.
    ended(code) {
        const name = `„${this.kept.name}“`;
        const failed = this.printed.filter((l) => l.startsWith('FAIL'));
        const told = document.getElementById('replay');
        told.textContent = code === 3 ? `Die Wiedergabe der Aufnahme ${name} wurde abgebrochen.`
            : code === 0 ? `Die Aufnahme ${name} ist abgespielt: alle Prüfungen der Aufnahme stimmen.`
            : `Die Aufnahme ${name} ist abgespielt: nicht alle Prüfungen der Aufnahme stimmen.`;
        for (const line of failed) told.append(document.createElement('br'), line);
        told.append(document.createElement('br'), 'Neu laden, um zu spielen.');
        told.classList.add('ended');
        told.dataset.code = code;
    }
}
