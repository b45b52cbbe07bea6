const Lib = {
  MD5: {
    md5(text) {
      throw new Error("The sample game computes no digests.");
    },
  },
};
