// localStorage for the highscore list, and the Web Lock that makes an entry one
// transaction across every tab of the game. Every failure comes back as the reason, in the
// error box's words: the program is never left waiting.
const LOCK = 'Wuselix/1.0/High';
const requests = new Map();  // by id: the state of each entry's lock
let lastRequest = 0;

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
    // Asks for the lock for up to ms; the program polls lockState(id) while its loop runs:
    // 0 still waiting, 1 held, -1 refused (lockFailure(id) says why; nothing when another tab
    // held it too long).
    lockStart(ms) {
        const id = ++lastRequest;
        const request = { state: 0, failure: '', release: null };
        requests.set(id, request);
        const refused = (e) => {
            request.failure = e?.name === 'AbortError' || e?.name === 'TimeoutError' ? '' : blocked;
            request.state = -1;
        };
        try {
            if (!navigator.locks) request.state = 1;
            else navigator.locks.request(LOCK, { signal: AbortSignal.timeout(ms) }, () => new Promise((done) => {
                request.release = done;
                request.state = 1;
            })).catch(refused);
        } catch (e) {
            refused(e);
        }
        return id;
    },
    lockState: (id) => requests.get(id)?.state ?? -1,
    lockFailure: (id) => requests.get(id)?.failure ?? '',
    unlock(id) {
        requests.get(id)?.release?.();
        requests.delete(id);
    },
};
