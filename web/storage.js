// localStorage for the highscore list, and the Web Lock that makes an entry one
// transaction across every tab of the game. Every failure comes back as the reason, in the
// error box's words: the program is never left waiting.
const LOCK = 'Wuselix/1.0/High';
let release = null;
let failure = '';

const blocked = 'der Browser lässt die Seite nichts speichern';
const reason = (e) => (e?.name === 'QuotaExceededError' ? 'der Speicher des Browsers ist voll' : blocked);

// Text as the program reads it: a lone half of a UTF-16 pair is the replacement character,
// as the desktop reads such a character, and takes nothing after it along.
const wellFormed = (s) => s.replace(/[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/g, '\uFFFD');

export const storage = {
    storageGet(key) {
        try {
            const s = localStorage.getItem(key);
            return s === null ? null : wellFormed(s);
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
            return reason(e);
        }
    },
    storageRemove(key) {
        try {
            localStorage.removeItem(key);
            return '';
        } catch (e) {
            return reason(e);
        }
    },
    // Resolves true once held, false when it cannot be had within ms (lockFailure says why).
    lock(ms) {
        failure = '';
        if (!navigator.locks) return Promise.resolve(true);
        return new Promise((settled) => {
            const refused = (e) => {
                failure = e?.name === 'AbortError' || e?.name === 'TimeoutError'
                    ? 'sie ist von einem anderen Programm gesperrt' : blocked;
                settled(false);
            };
            try {
                navigator.locks.request(LOCK, { signal: AbortSignal.timeout(ms) }, () => new Promise((done) => {
                    release = done;
                    settled(true);
                })).catch(refused);
            } catch (e) {
                refused(e);
            }
        });
    },
    lockFailure: () => failure,
    unlock() {
        release?.();
        release = null;
    },
};
