// The game's one voice with WebAudio: one recording at a time, once or looped without a
// gap; a recording cut off by the next fades out over a few milliseconds, not with a click.
// With nothing sounding the context is suspended: a running one renders silence, which
// costs the browser more CPU than the game itself. Muting is the page's own preference,
// kept by the browser; the game's sound setting stays the game's.
const FADE_S = 0.006;
const MUTED = 'wuselix-page-muted';

export class Sound {
    constructor() {
        this.buffers = new Map();
        this.current = null;
        this.wanted = null;  // asked for before its decoding finished
        try {
            this.muted = localStorage.getItem(MUTED) === '1';
        } catch {
            this.muted = false;  // a browser without storage starts with the sound on
        }
    }

    setMuted(muted) {
        this.muted = muted;
        try {
            if (muted) localStorage.setItem(MUTED, '1');
            else localStorage.removeItem(MUTED);
        } catch { /* not kept: it holds for this visit */ }
        if (this.master) this.master.gain.value = muted ? 0 : 1;
    }

    // Made on the player's click: browsers keep a context made earlier silent.
    start() {
        this.context = new AudioContext();
        this.master = this.context.createGain();
        this.master.gain.value = this.muted ? 0 : 1;
        this.master.connect(this.context.destination);
        for (const [name, bytes] of this.pending ?? []) this.decode(name, bytes);
        this.pending = null;
    }

    add(name, bytes) {
        if (this.context) this.decode(name, bytes);
        else (this.pending ??= []).push([name, bytes]);
    }

    decode(name, bytes) {
        this.context.decodeAudioData(bytes.buffer).then((buffer) => {
            this.buffers.set(name, buffer);
            if (this.wanted?.name === name) this.play(name, this.wanted.looped);
        }, () => {});  // a recording the browser cannot read is silently nothing
    }

    play(name, looped) {
        const buffer = this.buffers.get(name);
        this.wanted = buffer ? null : { name, looped };
        if (!this.context) return;
        const now = this.context.currentTime;
        if (this.current) {
            this.current.gain.gain.setValueAtTime(1, now);
            this.current.gain.gain.linearRampToValueAtTime(0, now + FADE_S);
            this.current.source.stop(now + FADE_S);
            this.current = null;
        }
        if (!buffer) return;
        this.context.resume();
        const source = this.context.createBufferSource();
        source.buffer = buffer;
        source.loop = looped;
        const gain = this.context.createGain();
        source.connect(gain).connect(this.master);
        source.start(now);
        this.current = { source, gain };
        source.onended = () => {
            if (this.current?.source === source) this.current = null;
            if (!this.current) this.context.suspend();
        };
    }
}
