// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "Bild speichern" downloads the frame shown as quolvane-YYYYMMDD-HHMMSS.png, named after the local
// time as the window names its screenshots: 640 x 480 in the screen's colours. "Poster" downloads it
// in the paper palette at scale 8, as the headless --paper --scale 8 does, or at the largest scale
// the browser's canvas allows, and says which. Each PNG says 20 dpi a scale step, as the headless
// ones do, so that every scale prints 81 x 61 cm.
(function () {
  const frame = document.getElementById('frame');
  const posterSaved = document.getElementById('posterSaved');
  const largestScale = 8;

  function twoDigits(number) {
    return String(number).padStart(2, '0');
  }

  function fileName(time, kind) {
    const day = time.getFullYear() + twoDigits(time.getMonth() + 1) + twoDigits(time.getDate());
    const clock = twoDigits(time.getHours()) + twoDigits(time.getMinutes()) + twoDigits(time.getSeconds());
    return 'quolvane-' + kind + day + '-' + clock + '.png';
  }

  // The browser computes CRC-32 for gzip, whose last eight bytes are the CRC and the length.
  async function crc32(bytes) {
    const zipped = new Blob([bytes]).stream().pipeThrough(new CompressionStream('gzip'));
    const tail = new DataView(await new Response(zipped).arrayBuffer());
    return tail.getUint32(tail.byteLength - 8, true);
  }

  // The PNG with a pHYs chunk after IHDR, which fills its first 33 bytes.
  async function withResolution(png, scale) {
    const chunk = new Uint8Array(21);
    const fields = new DataView(chunk.buffer);
    const perMetre = Math.round(scale * 20 / 0.0254);
    fields.setUint32(0, 9);
    chunk.set([0x70, 0x48, 0x59, 0x73], 4);
    fields.setUint32(8, perMetre);
    fields.setUint32(12, perMetre);
    chunk[16] = 1;
    fields.setUint32(17, await crc32(chunk.subarray(4, 17)));
    return new Blob([png.slice(0, 33), chunk, png.slice(33)], { type: 'image/png' });
  }

  function download(canvas, scale, name) {
    return new Promise(function (resolve) {
      canvas.toBlob(async function (png) {
        const link = document.createElement('a');
        link.href = URL.createObjectURL(await withResolution(png, scale));
        link.download = name;
        link.click();
        setTimeout(function () { URL.revokeObjectURL(link.href); });
        resolve();
      }, 'image/png');
    });
  }

  // A canvas past the browser's limit has no context, or one that keeps nothing (iOS Safari's limit
  // is 16.7 million pixels, below scale 8's 19.7 million).
  function largestCanvas() {
    const canvasOf = function (scale) {
      const canvas = document.createElement('canvas');
      canvas.width = 640 * scale;
      canvas.height = 480 * scale;
      return { canvas, context: canvas.getContext('2d'), scale };
    };
    for (let scale = largestScale; scale > 1; --scale) {
      const poster = canvasOf(scale);
      if (!poster.context) continue;
      poster.context.fillRect(poster.canvas.width - 1, poster.canvas.height - 1, 1, 1);
      if (poster.context.getImageData(poster.canvas.width - 1, poster.canvas.height - 1, 1, 1).data[3] !== 0) {
        return poster;
      }
    }
    return canvasOf(1);
  }

  function tellPoster(poster) {
    const said = {
      size: poster.canvas.width + ' × ' + poster.canvas.height, scale: poster.scale, dpi: 20 * poster.scale,
    };
    for (const name of Object.keys(said)) {
      for (const field of posterSaved.querySelectorAll('.' + name)) field.textContent = String(said[name]);
    }
    for (const note of posterSaved.querySelectorAll('.lowered')) note.hidden = poster.scale === largestScale;
    posterSaved.hidden = false;
  }

  document.getElementById('saveButton').addEventListener('click', function () {
    download(frame, 1, fileName(new Date(), ''));
  });
  document.getElementById('posterButton').addEventListener('click', async function () {
    const paper = quolvanePaper.frame();
    if (!paper) return;
    const poster = largestCanvas();
    poster.context.imageSmoothingEnabled = false;
    poster.context.drawImage(paper, 0, 0, poster.canvas.width, poster.canvas.height);
    await download(poster.canvas, poster.scale, fileName(new Date(), 'poster-'));
    tellPoster(poster);
  });
})();
