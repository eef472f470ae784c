// localStorage for the highscore list, and the Web Lock that makes an entry one
// transaction across every tab of the game.
const LOCK = 'Wuselix/1.0/High';
let release = null;

export const storage = {
    storageGet(key) {
        try {
            return localStorage.getItem(key);
        } catch {
            return null;  // a disabled storage reads as an empty list
        }
    },
    // An empty answer when written, otherwise why not, as the error box tells it.
    storageSet(key, value) {
        try {
            localStorage.setItem(key, value);
            return '';
        } catch (e) {
            return e?.name === 'QuotaExceededError' ? 'der Speicher des Browsers ist voll'
                                                     : 'der Browser lässt die Seite nichts speichern';
        }
    },
    storageRemove(key) {
        try {
            localStorage.removeItem(key);
        } catch {
            // nothing was there to remove
        }
    },
    lock() {
        if (!navigator.locks) return Promise.resolve();
        return new Promise((held) => {
            navigator.locks.request(LOCK, () => new Promise((done) => {
                release = done;
                held();
            }));
        });
    },
    unlock() {
        release?.();
        release = null;
    },
};
