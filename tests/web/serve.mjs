// The browser tests serve the site as scripts/web.sh does: on 127.0.0.1, a free port, gzip.
export { serve } from '../../scripts/web-serve.mjs';
